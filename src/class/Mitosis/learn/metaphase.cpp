#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter metaphaseLessons() { return {}; }

} // namespace sporivex::mitosis
