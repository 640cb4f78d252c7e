#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {

Chapter gametesLessons() { return {}; }

} // namespace sporivex::meiosis
