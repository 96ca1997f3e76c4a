#pragma once

namespace Vorta {

// Where a step's panel sits; carried with the records, not read at run time.
enum class TutorialPosition : int {
    Up = 0,
    Center = 1,
    Down = 2,
    Count = 3,
};

}  // namespace Vorta
