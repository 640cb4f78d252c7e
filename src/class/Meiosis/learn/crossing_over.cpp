#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter crossingOverLessons() { return {}; }

} // namespace sporivex::meiosis
