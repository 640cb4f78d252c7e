#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter metaphaseIILessons() { return {}; }

} // namespace sporivex::meiosis
