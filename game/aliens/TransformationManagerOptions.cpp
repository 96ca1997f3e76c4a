/*
 * Turns one enumeration value into the three slot flags through a lookup table, or copies all
 * three from another record. Both ways overwrite every flag, so nothing of the earlier choice
 * remains.
 */
#include "game/aliens/TransformationManagerOptions.h"

#include <array>

namespace Vorta {

void TransformationManagerOptions::SetOptions(TransformationContainerOptions options) {
    // Left, centre, right for each value from ShowAll to ShowFistAndLast.
    static constexpr std::array<std::array<bool, 3>, 7> kShown{{{true, true, true},
                                                                {true, false, false},
                                                                {false, true, false},
                                                                {false, false, true},
                                                                {true, true, false},
                                                                {false, true, true},
                                                                {true, false, true}}};
    // The unsigned cast lets one comparison cover both ends: -1 becomes a huge index and fails
    // `index < 7`, while 4 picks the row with left and centre shown.
    const auto index = static_cast<unsigned>(options);
    const std::array<bool, 3> shown =
        index < kShown.size() ? kShown[index] : std::array<bool, 3>{false, false, false};
    ShowLeftOption = shown[0];
    ShowCenterOption = shown[1];
    ShowRightOption = shown[2];
}

void TransformationManagerOptions::SetOptions(const TransformationManagerOptions* other) {
    if (other) *this = *other;
}

}  // namespace Vorta
