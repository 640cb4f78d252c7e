#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter prophaseIIActivities() { return {}; }

} // namespace sporivex::meiosis
