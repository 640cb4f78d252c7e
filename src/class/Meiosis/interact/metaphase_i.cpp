#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter metaphaseIActivities() { return {}; }

} // namespace sporivex::meiosis
