#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::binary {

Chapter conjugationLessons() { return {}; }

} // namespace sporivex::binary
