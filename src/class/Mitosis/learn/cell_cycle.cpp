#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter cellCycleLessons() { return {}; }

} // namespace sporivex::mitosis
