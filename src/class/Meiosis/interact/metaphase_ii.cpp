#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter metaphaseIIActivities() { return {}; }

} // namespace sporivex::meiosis
