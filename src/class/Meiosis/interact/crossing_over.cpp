#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter crossingOverActivities() { return {}; }

} // namespace sporivex::meiosis
