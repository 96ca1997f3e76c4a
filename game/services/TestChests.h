#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Keys C, A and B (on release) open the first level chest, the second and the daily
// challenge's, each with one coin pack, and show their reward pop-up; only in a debug build.
class TestChests : public platform::Behaviour {
    PLATFORM_TYPE(TestChests, platform::Behaviour)

  public:
    static constexpr const char* CHEST_01 = "Chest_LVL1";
    static constexpr const char* CHEST_02 = "Chest_LVL2";
    static constexpr const char* CHEST_03 = "chest_dailyChallenge";

    void Update() override;
    // 1 to 3; any other number does nothing.
    void OpenChest(int chestNumber);
};

}  // namespace Vorta
