#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter metaphaseILessons() { return {}; }

} // namespace sporivex::meiosis
