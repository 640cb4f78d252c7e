#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::binary {

Chapter fissionLessons() { return {}; }

} // namespace sporivex::binary
