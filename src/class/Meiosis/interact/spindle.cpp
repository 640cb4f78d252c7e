#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter spindleActivities() { return {}; }

} // namespace sporivex::meiosis
