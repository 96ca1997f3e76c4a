#include "app/ScriptedInput.h"

#include <gtest/gtest.h>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"

namespace vorta_app {
namespace {

using Vorta::VortaPopUpType;

constexpr int kSplash = 2;

struct ContinueCase {
    const char* button;
    // The pop-up on top once the click has taken effect (-1: none), and the lives it cost.
    int top;
    float livesSpent;
};

// A returning player's hero dies on a level with lives left, and a script clicks one of the
// continue pop-up's buttons by name.
TEST(ScriptedInput, AClickPressesTheContinuePopUpsButtons) {
    const ContinueCase cases[] = {
        {"ContinueButton", -1, 1.f},
        {"RetryButton", static_cast<int>(VortaPopUpType::LevelFailed), 0.f},
    };
    for (const ContinueCase& c : cases) {
        SCOPED_TRACE(c.button);
        platform::testing::TestWorld world;
        Vorta::testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        Vorta::VortaGameManager* game = Vorta::VortaGameManager::Instance();
        ASSERT_TRUE(game);
        game->GoToLevel("LVL_0003");
        world.StepSeconds(4.0);
        auto top = [game] {
            PlexaRunnerEngine::UIManager* window = game->PopUpManager()->GetPreviousPopUp();
            return window ? window->PopUpType : -1;
        };
        const float lives = game->VortaPlayerManager()->Player()->Lives;
        game->VortaPlayerManager()->PlayerController()->ChangeState(
            Vorta::VortaPlayerStateEnum::Die);
        world.StepSeconds(4.0);
        ASSERT_EQ(top(), static_cast<int>(VortaPopUpType::Continue));

        ScriptedInput::Deliver({.kind = ScriptEvent::Kind::Click, .name = c.button, .line = 7});
        world.StepSeconds(1.2);
        EXPECT_FALSE(world.log().Contains("[vorta] line 7"));
        EXPECT_EQ(top(), c.top);
        EXPECT_FLOAT_EQ(game->VortaPlayerManager()->Player()->Lives, lives - c.livesSpent);
    }
}

}  // namespace
}  // namespace vorta_app
