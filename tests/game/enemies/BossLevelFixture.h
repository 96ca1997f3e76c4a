#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/RunSummary.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// A returning player's game from the cold start to the menu, ready for a boss level to be
// started as a restart does (`game->GoToLevel`). `Base` is the gtest fixture kind the level's
// tests need (plain or parameterised).
template <class Base>
class BossLevelFixture : public Base {
  protected:
    static constexpr double kLongestRun = 300.0;

    BossLevelFixture() {
        StoreReturningPlayer();
        inScene3 = ColdStartToSceneThree(world);
        game = VortaGameManager::Instance();
    }

    // The run has ended: the level completed or failed, or the hero waits for a continue.
    static bool RunOver() {
        const auto top = vorta_app::RunSummary::TopPopUp();
        return top == int(VortaPopUpType::LevelCompleted) ||
               top == int(VortaPopUpType::LevelFailed) || top == int(VortaPopUpType::Continue);
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    // The menu has led to the gameplay scene.
    bool inScene3 = false;
};

}  // namespace Vorta::testing
