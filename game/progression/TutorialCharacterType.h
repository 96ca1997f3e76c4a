#pragma once

namespace Vorta {

// The narrator portrait a tutorial window shows.
enum class TutorialCharacterType : int {
    Mirel = 0,
    Kade = 1,
    Boss = 2,
};

}  // namespace Vorta
