#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter interphaseLessons() { return {}; }

} // namespace sporivex::meiosis
