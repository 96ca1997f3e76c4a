#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "app/RunSummary.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaWarloxBombProjectile.h"
#include "game/enemies/VortaWarloxBossController.h"
#include "game/enemies/VortaWarloxProjectile.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

#include "game/enemies/BossLevelFixture.h"

namespace Vorta::testing {
namespace {

// How close the hero comes to the landed sorcerer before he strikes it.
constexpr float kStrikeGap = 8.f;

// A returning player's game from the cold start to the menu, then a sorcerer level started as
// a restart does. The hero keeps to the middle lane, where no volley falls; a strike reaches
// the landed sorcerer as a hero's blow on its body does: into its hurt state.
class SorcererLevel : public BossLevelFixture<::testing::TestWithParam<std::string>> {
  protected:
    // Frames until the run has ended; the hero strikes the first `strikes` landings he reaches.
    void Play(int strikes) {
        game->GoToLevel(GetParam());
        const double end = platform::Time::unscaledTime() + kLongestRun;
        while (platform::Time::unscaledTime() < end && !RunOver()) {
            if (!boss)
                boss = platform::World::Current().FindObjectOfType<VortaWarloxBossController>();
            if (boss && struck < strikes && LandedWithin(kStrikeGap)) {
                boss->ChangeState(int(BossStateEnum::Hurt));
                ++struck;
            }
            auto& scene = platform::World::Current();
            bombSeen = bombSeen || !scene.FindObjectsOfType<VortaWarloxBombProjectile>().empty();
            shotSeen = shotSeen || !scene.FindObjectsOfType<VortaWarloxProjectile>().empty();
            world.StepFrames(1);
        }
    }
    bool LandedWithin(float gap) const {
        const PlexaRunnerEngine::PlayerController* hero = Hero();
        if (!hero || !boss->ActiveStates || boss->ActiveStates->Id != BossStateEnum::GroundIdle)
            return false;
        const float ahead = boss->transform()->position().z - hero->transform()->position().z;
        return ahead >= 0.f && ahead <= gap;
    }
    PlexaRunnerEngine::PlayerController* Hero() const {
        return game->VortaPlayerManager()->PlayerController();
    }
    int BossId() const { return boss && boss->ActiveStates ? int(boss->ActiveStates->Id) : -1; }
    bool IsADV5() const { return GetParam() == VortaWarloxBossController::ADV5_LEVEL_ID; }

    platform::Ref<VortaWarloxBossController> boss;
    int struck = 0;
    bool bombSeen = false;
    bool shotSeen = false;
};

TEST_P(SorcererLevel, AStrikeAtEachLandingBeatsTheSorcererAndCompletesTheLevel) {
    ASSERT_TRUE(inScene3);
    Play(3);
    const auto summary = vorta_app::RunSummary::Read();
    ASSERT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted))
        << summary.dump();
    EXPECT_EQ(summary["level"], GetParam());
    ASSERT_TRUE(boss);
    EXPECT_EQ(struck, 3);
    EXPECT_EQ(boss->BossData.Lives, 0);
    EXPECT_EQ(BossId(), int(BossStateEnum::DieAdvance));
    EXPECT_FALSE(game->VortaPlayerManager()->IsDied());
    // Its volleys were the level's own shot.
    EXPECT_EQ(bombSeen, IsADV5());
    EXPECT_EQ(shotSeen, !IsADV5());
}

// On the first adventure's level the landed body stands in the hero's lane and kills him; on
// the other it stands aside, and the fight is lost at the level-finished trigger.
TEST_P(SorcererLevel, ALandingLeftUnstruckLeavesTheFightUnwon) {
    ASSERT_TRUE(inScene3);
    Play(2);
    EXPECT_EQ(struck, 2);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->BossData.Lives, 1);
    EXPECT_EQ(vorta_app::RunSummary::TopPopUp(),
              int(IsADV5() ? VortaPopUpType::LevelFailed : VortaPopUpType::Continue))
        << vorta_app::RunSummary::Read().dump();
}

TEST_P(SorcererLevel, WithoutAStrikeTheRunEndsUnwon) {
    ASSERT_TRUE(inScene3);
    Play(0);
    ASSERT_TRUE(RunOver()) << vorta_app::RunSummary::Read().dump();
    EXPECT_NE(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted));
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->BossData.Lives, 3);
}

INSTANTIATE_TEST_SUITE_P(SorcererLevels, SorcererLevel, ::testing::Values("LVL_0060", "LVL_0105"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace Vorta::testing
