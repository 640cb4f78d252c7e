#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter telophaseILessons() { return {}; }

} // namespace sporivex::meiosis
