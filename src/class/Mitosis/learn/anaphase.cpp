#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter anaphaseLessons() { return {}; }

} // namespace sporivex::mitosis
