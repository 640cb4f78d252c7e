#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter spindleLessons() { return {}; }

} // namespace sporivex::mitosis
