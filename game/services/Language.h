#pragma once

namespace Vorta {

// The languages of the game's texts, stored by number in the settings ("lan").
enum class Language : int {
    Default = 0,
    En = 1,
    Fr = 2,
    It = 3,
    Ru = 4,
    Tr = 5,
    Es = 6,
    Pt = 7,
    Ko = 8,
    Ja = 9,
};

}  // namespace Vorta
