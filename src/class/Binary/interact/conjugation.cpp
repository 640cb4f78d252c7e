#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::binary {

Chapter conjugationActivities() { return {}; }

} // namespace sporivex::binary
