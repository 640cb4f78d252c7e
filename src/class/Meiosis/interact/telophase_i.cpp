#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter telophaseIActivities() { return {}; }

} // namespace sporivex::meiosis
