#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::mitosis {

Chapter prophaseActivities() { return {}; }

} // namespace sporivex::mitosis
