#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter prophaseLessons() { return {}; }

} // namespace sporivex::mitosis
