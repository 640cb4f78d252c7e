#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter telophaseIILessons() { return {}; }

} // namespace sporivex::meiosis
