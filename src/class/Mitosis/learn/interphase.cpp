#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter interphaseLessons() { return {}; }

} // namespace sporivex::mitosis
