#pragma once

namespace Vorta {

// Which of the three team slots the HUD offers. The numbers are authored in level actions and
// tutorials: never renumber.
enum class TransformationContainerOptions : int {
    ShowAll = 0,
    ShowLeft = 1,
    ShowCenter = 2,
    ShowRight = 3,
    ShowFirstTwo = 4,
    ShowLastTwo = 5,
    ShowFistAndLast = 6,
    ShowNone = 7,
};

}  // namespace Vorta
