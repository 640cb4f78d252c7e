#include "class/chapters.h"
#include "page/test_page.h"

namespace sporivex::binary {

Chapter questions() { return {}; }

} // namespace sporivex::binary
