#include "class/chapters.h"
#include "page/test_page.h"

namespace sporivex::mitosis {

Chapter questions() { return {}; }

} // namespace sporivex::mitosis
