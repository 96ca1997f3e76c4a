/*
 * Checks two counters that watch the hero's moves: the combo controller, fed by destroyed and
 * avoided objects, and the jump controller, which reports on landing what was jumped over. Each
 * test builds its own track and listens to or raises the static events directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaComboController.h"
#include "game/hero/VortaPlayerJumpController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::DestructibleObject;

TEST(HeroCombo, EveryThirdMoveInARowOpensComboTimeUntilTheNextOrThreeQuietSeconds) {
    HeroTrack track;
    track.SpawnHero();
    VortaComboController* combo = track.hero->ComboController.Get();
    ASSERT_NE(combo, nullptr);
    std::vector<bool> comboTime;
    for (int move = 0; move < 4; ++move) {
        // Kills and avoidances alternate to show that both feed the same count.
        if (move % 2 == 0)
            DestructibleObject::OnDied.Raise(nullptr);
        else
            DestructibleObject::OnAvoided.Raise(nullptr);
        // Noted right after the move and before time passes. The third move gives true and the
        // fourth false again, though the index runs on to 4.
        comboTime.push_back(combo->IsComboTime);
        track.world.StepSeconds(1.0);
    }
    EXPECT_EQ(comboTime, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(combo->ActualComboIndex, 4);
    // With the second already stepped in the loop this makes 3.1 quiet seconds, just over the
    // limit that resets the index.
    track.world.StepSeconds(2.1);
    EXPECT_EQ(combo->ActualComboIndex, 0);
    EXPECT_FALSE(combo->IsComboTime);
}

TEST(HeroJumpCheck, OnLandingReportsWhatTheJumpPassedOverEachOnce) {
    HeroTrack track;
    // The two obstacles and the enemy at 6.5 stand close enough together for one jump to clear
    // them all.
    for (float z : {3.f, 4.5f})
        track.AddObject("Low", PlexaRunnerEngine::ModuleObjectType::Obstacle, {7.5f, 0.2f, z},
                        {2.f, 0.4f, 0.5f}, "Obstacle");
    track.AddEnemy<PlexaRunnerEngine::EnemyController>("Crawler", {7.5f, 0.1f, 6.5f});
    std::vector<int> obstacles;
    std::vector<int> enemies;
    const int obstaclesToken = VortaPlayerJumpController::OnJumpObstacles.Subscribe(
        [&](int n) { obstacles.push_back(n); });
    const int enemiesToken =
        VortaPlayerJumpController::OnJumpEnemies.Subscribe([&](int n) { enemies.push_back(n); });
    track.SpawnHero();
    // A plain jump, not an attack on the enemy ahead.
    track.hero->Config->AttackConfig.JumpAttack = false;
    track.world.StepFrames(1);
    track.Swipe("up");
    track.world.StepSeconds(0.5);
    // Still in the air after half a second, so nothing may have been reported.
    EXPECT_TRUE(obstacles.empty());
    for (int frame = 0; frame < 200 && obstacles.empty(); ++frame) track.world.StepFrames(1);
    // Each report adds one entry, so a single 2 means one report for both obstacles, not two
    // reports of 1.
    EXPECT_EQ(obstacles, std::vector<int>{2});
    EXPECT_EQ(enemies, std::vector<int>{1});
    VortaPlayerJumpController::OnJumpObstacles.Unsubscribe(obstaclesToken);
    VortaPlayerJumpController::OnJumpEnemies.Unsubscribe(enemiesToken);
}

}  // namespace
}  // namespace Vorta::testing
