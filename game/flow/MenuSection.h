#pragma once

namespace Vorta {

// The main menu's sections.
enum class MenuSection : int { Store = 0, Map = 1, Team = 2, None = 3 };

}  // namespace Vorta
