#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::mitosis {

Chapter interphaseActivities() { return {}; }

} // namespace sporivex::mitosis
