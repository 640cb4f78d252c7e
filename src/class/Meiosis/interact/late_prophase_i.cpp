#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter lateProphaseIActivities() { return {}; }

} // namespace sporivex::meiosis
