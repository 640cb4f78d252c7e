#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter lateProphaseILessons() { return {}; }

} // namespace sporivex::meiosis
