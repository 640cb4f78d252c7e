#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::mitosis {

Chapter cytokinesisLessons() { return {}; }

} // namespace sporivex::mitosis
