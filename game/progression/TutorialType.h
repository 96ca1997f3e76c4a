#pragma once

namespace Vorta {

// Carried with the records, not read at run time.
enum class TutorialType : int {
    UI = 0,
    Game = 1,
};

}  // namespace Vorta
