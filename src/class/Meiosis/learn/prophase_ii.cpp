#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter prophaseIILessons() { return {}; }

} // namespace sporivex::meiosis
