#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter gametesActivities() { return {}; }

} // namespace sporivex::meiosis
