#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter lifeCycleLessons() { return {}; }

} // namespace sporivex::meiosis
