#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter plantBandLessons() { return {}; }

} // namespace sporivex::mitosis
