#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::binary {

Chapter fissionActivities() { return {}; }

} // namespace sporivex::binary
