#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "app/InputScript.h"
#include "app/RunSummary.h"
#include "app/ScriptedInput.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaClownBombProjectile.h"
#include "game/enemies/VortaJestrikBossController.h"
#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/BossHitMissionController.h"
#include "game/progression/Map.h"
#include "game/progression/MapBase.h"
#include "game/progression/MapManager.h"
#include "game/progression/MissionManager.h"
#include "game/track/LevelFinishedTriggerModuleObject.h"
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

using Gesture = vorta_app::ScriptEvent::Kind;

// How close the hero comes to the stopped clown before he strikes it.
constexpr float kStrikeGap = 8.f;

// A returning player's game from the cold start to the menu, then a clown level started as a
// restart does. The hero keeps to the middle lane; the clown throws from the right lane, so the
// fight asks for no swipe but the strikes: a swipe up behind the stopped clown, whose jump
// attack flies the hero into its body.
class ClownLevel : public BossLevelFixture<::testing::TestWithParam<std::string>> {
  protected:
    // Frames until the run has ended; the hero strikes the first `strikes` stops he reaches and,
    // when `dodge` is set, goes round the clown at the others by the left lane.
    void Play(int strikes, bool dodge) {
        game->GoToLevel(GetParam());
        const double end = platform::Time::unscaledTime() + kLongestRun;
        while (platform::Time::unscaledTime() < end && !RunOver()) {
            if (!boss)
                boss = platform::World::Current().FindObjectOfType<VortaJestrikBossController>();
            if (boss && StoppedWithin(kStrikeGap) && !swiped) {
                if (struck < strikes) {
                    vorta_app::ScriptedInput::Deliver({.kind = Gesture::SwipeUp});
                    swiped = true;
                    ++struck;
                } else if (dodge && !dodging) {
                    vorta_app::ScriptedInput::Deliver({.kind = Gesture::SwipeLeft});
                    dodging = true;
                }
            }
            swiped = swiped && BossId() == int(BossStateEnum::GroundIdle);
            if (dodging &&
                Hero()->transform()->position().z > boss->transform()->position().z + 3.f) {
                vorta_app::ScriptedInput::Deliver({.kind = Gesture::SwipeRight});
                dodging = false;
            }
            for (VortaEnemyProjectile* shot :
                 platform::World::Current().FindObjectsOfType<VortaEnemyProjectile>()) {
                if (shot->gameObject()->name().find("(Clone)") == std::string::npos) continue;
                shots.insert(shot->GetInstanceID());
                bombSeen = bombSeen || dynamic_cast<VortaClownBombProjectile*>(shot);
            }
            world.StepFrames(1);
        }
    }
    bool StoppedWithin(float gap) const {
        const PlexaRunnerEngine::PlayerController* hero = Hero();
        return hero && boss->ActiveStates && boss->ActiveStates->Id == BossStateEnum::GroundIdle &&
               boss->transform()->position().z - hero->transform()->position().z <= gap;
    }
    PlexaRunnerEngine::PlayerController* Hero() const {
        return game->VortaPlayerManager()->PlayerController();
    }
    int BossId() const { return boss && boss->ActiveStates ? int(boss->ActiveStates->Id) : -1; }
    bool IsPassive() const { return GetParam() == "LVL_0120"; }

    platform::Ref<VortaJestrikBossController> boss;
    int struck = 0;
    // The swipe for the stop the clown stands in has been made.
    bool swiped = false;
    bool dodging = false;
    bool bombSeen = false;
    std::set<int> shots;
};

TEST_P(ClownLevel, AStrikeInEachStopSectionBeatsTheClownAndCompletesTheLevel) {
    ASSERT_TRUE(inScene3);
    Play(3, false);
    const auto summary = vorta_app::RunSummary::Read();
    ASSERT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted))
        << summary.dump();
    EXPECT_EQ(summary["level"], GetParam());
    // The run ended where the level does: at its finish trigger, past the fight.
    auto* finish = platform::World::Current().FindObjectOfType<LevelFinishedTriggerModuleObject>();
    ASSERT_TRUE(finish);
    EXPECT_NEAR(summary["meters"].get<double>(), finish->transform()->position().z, 1.0);
    ASSERT_TRUE(boss);
    EXPECT_EQ(dynamic_cast<VortaJestrikPasiveBossController*>(boss.Get()) != nullptr, IsPassive());
    EXPECT_EQ(struck, 3);
    EXPECT_EQ(boss->BossData.Lives, 0);
    EXPECT_EQ(BossId(), int(BossStateEnum::DieAdvance));
    EXPECT_NE(summary["hero_state"], VortaPlayerStateEnum::Die);
    EXPECT_FALSE(game->VortaPlayerManager()->IsDied());
    // One throw a section; the buddy throws the last life's bomb.
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_EQ(bombSeen, IsPassive());
    MissionManager* missions = game->MissionManager();
    ASSERT_TRUE(missions);
    bool hits = false;
    for (const auto& tracker : missions->MissionControllers) {
        SCOPED_TRACE(tracker->gameObject()->name());
        EXPECT_TRUE(tracker->IsCompleted());
        hits = hits || dynamic_cast<BossHitMissionController*>(tracker.Get());
    }
    EXPECT_TRUE(hits);
}

// The hero goes round the last stop instead of striking it: the clown keeps a life.
TEST_P(ClownLevel, AStopLeftUnstruckFailsTheLevel) {
    ASSERT_TRUE(inScene3);
    Play(2, true);
    EXPECT_EQ(struck, 2);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->BossData.Lives, 1);
    EXPECT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelFailed))
        << vorta_app::RunSummary::Read().dump();
    EXPECT_FALSE(game->VortaPlayerManager()->IsDied());
    EXPECT_NE(BossId(), int(BossStateEnum::DieAdvance));
}

TEST_P(ClownLevel, WithoutAStrikeTheRunEndsUnwon) {
    ASSERT_TRUE(inScene3);
    Play(0, false);
    ASSERT_TRUE(RunOver()) << vorta_app::RunSummary::Read().dump();
    EXPECT_NE(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted));
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->BossData.Lives, 3);
}

// The clown's levels stand on their chapters' maps, the last one by night.
TEST_P(ClownLevel, TheLevelStandsOnItsChaptersMap) {
    ASSERT_TRUE(inScene3);
    MapManager* maps = game->MapManager();
    ASSERT_TRUE(maps);
    const MapData* data = maps->GetMapDataByLevelId(GetParam());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Id, IsPassive() ? "5" : "3");
    EXPECT_EQ(data->FirstLevelIndex, IsPassive() ? 106 : 76);
    EXPECT_EQ(data->IsNightMap, IsPassive());
    Map* map = maps->InstantiateMap(data);
    ASSERT_TRUE(map);
    bool based = false;
    for (const MapBase* base : map->GetComponentsInChildren<MapBase>(true))
        based = based || base->LevelId == GetParam();
    EXPECT_TRUE(based);
}

INSTANTIATE_TEST_SUITE_P(ClownLevels, ClownLevel, ::testing::Values("LVL_0090", "LVL_0120"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace Vorta::testing
