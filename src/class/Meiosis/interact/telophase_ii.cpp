#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter telophaseIIActivities() { return {}; }

} // namespace sporivex::meiosis
