#include "class/chapters.h"
#include "page/test_page.h"

namespace sporivex::meiosis {

Chapter questions() { return {}; }

} // namespace sporivex::meiosis
