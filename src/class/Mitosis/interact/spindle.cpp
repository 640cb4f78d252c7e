#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::mitosis {

Chapter spindleActivities() { return {}; }

} // namespace sporivex::mitosis
