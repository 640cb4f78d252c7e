#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::mitosis {

Chapter telophaseActivities() { return {}; }

} // namespace sporivex::mitosis
