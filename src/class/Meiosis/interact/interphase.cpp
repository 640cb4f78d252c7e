#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {

Chapter interphaseActivities() { return {}; }

} // namespace sporivex::meiosis
