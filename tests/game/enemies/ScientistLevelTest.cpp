#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "app/RunSummary.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/MissionManager.h"
#include "game/track/LevelFinishedTriggerModuleObject.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

#include "game/enemies/BossLevelFixture.h"

namespace Vorta::testing {
namespace {

constexpr const char* kLevel = "LVL_0075";
constexpr const char* kMiddleBarrel = "FeralisBarrel";

// The barrel a tongue trip took, and where the hero was then.
struct Trip {
    float heroZ;
    float barrelZ;
};

// A returning player's game brought to the menu in scene 3, then the scientist's level started
// as a restart does and run without a single gesture: the hero keeps the middle lane, whose
// barrels the tongue takes and whose shots never come.
class ScientistLevel : public BossLevelFixture<::testing::Test> {
  protected:
    ScientistLevel() {
        hurtToken = VortaBossEnemyController::OnGetHurt.Subscribe(
            [this](VortaBossEnemyController*, PlexaRunnerEngine::ModuleObject*) { RecordTrip(); });
    }
    ~ScientistLevel() override { VortaBossEnemyController::OnGetHurt.Unsubscribe(hurtToken); }

    PlexaRunnerEngine::PlayerController* Hero() const {
        return game->VortaPlayerManager()->PlayerController();
    }
    void Play() {
        const double end = platform::Time::unscaledTime() + kLongestRun;
        while (platform::Time::unscaledTime() < end && !RunOver()) {
            for (platform::GameObject* barrel :
                 platform::World::Current().FindByTag(kMiddleBarrel, false))
                middleBarrels.emplace_back(barrel);
            world.StepFrames(1);
            CountRunAways();
        }
    }
    // Each fresh run-away state the scientist starts.
    void CountRunAways() {
        auto* boss = platform::World::Current().FindObjectOfType<VortaFeralisBossController>();
        if (boss && !placedAt)
            placedAt = boss->transform()->position() - Hero()->transform()->position();
        BossEnemyState* state = boss ? boss->ActiveStates.Get() : nullptr;
        if (!state || state == lastState.Get()) return;
        lastState = state;
        if (state->Id == BossStateEnum::DieAdvance) ++runAways;
    }
    // The middle barrel that went since the last look, against the hero's place.
    void RecordTrip() {
        for (const auto& barrel : middleBarrels) {
            if (!barrel || barrel->activeSelf() || taken(barrel.Get())) continue;
            takenBarrels.push_back(barrel.Get());
            trips.push_back({Hero()->transform()->position().z, barrel->transform()->position().z});
            return;
        }
        trips.push_back({Hero()->transform()->position().z, -1.f});
    }
    bool taken(const platform::GameObject* barrel) const {
        for (const platform::GameObject* known : takenBarrels)
            if (known == barrel) return true;
        return false;
    }

    int hurtToken = 0;
    std::vector<platform::Ref<platform::GameObject>> middleBarrels;
    std::vector<const platform::GameObject*> takenBarrels;
    std::vector<Trip> trips;
    platform::Ref<BossEnemyState> lastState;
    int runAways = 0;
    // Where the boss first stood from the hero.
    std::optional<platform::Vector3> placedAt;
};

TEST_F(ScientistLevel, IsWonBySurvivingAsEachTongueTripTakesTheBarrelAheadAndALife) {
    ASSERT_TRUE(game && game->CurrentGameMode());
    game->GoToLevel(kLevel);
    Play();

    const auto summary = vorta_app::RunSummary::Read();
    ASSERT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted))
        << summary.dump();
    EXPECT_EQ(summary["level"], kLevel);
    EXPECT_NE(summary["hero_state"], VortaPlayerStateEnum::LoseLife);
    EXPECT_NE(summary["hero_state"], VortaPlayerStateEnum::Die);
    EXPECT_FALSE(game->VortaPlayerManager()->IsDied());
    EXPECT_GT(summary["coins_run"].get<double>(), 0.0);
    auto* finish = platform::World::Current().FindObjectOfType<LevelFinishedTriggerModuleObject>();
    ASSERT_TRUE(finish);
    EXPECT_NEAR(summary["meters"].get<double>(), finish->transform()->position().z, 1.0);

    // The start action placed it 3 below the hero and 41 ahead.
    ASSERT_TRUE(placedAt);
    EXPECT_NEAR(placedAt->x, 0.f, 1e-3f);
    EXPECT_NEAR(placedAt->y, -3.f, 1e-3f);
    EXPECT_NEAR(placedAt->z, 41.f, 1e-3f);

    // One trip per stop section, each taking the middle barrel still ahead of the hero.
    ASSERT_EQ(trips.size(), 3u);
    for (size_t i = 0; i < trips.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(trips[i].barrelZ, trips[i].heroZ);
        if (i > 0) {
            EXPECT_GT(trips[i].barrelZ, trips[i - 1].barrelZ + 40.f);
        }
    }
    auto* boss = platform::World::Current().FindObjectOfType<VortaFeralisBossController>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->BossData.Lives, 0);
    ASSERT_TRUE(boss->ActiveStates);
    EXPECT_EQ(boss->ActiveStates->Id, BossStateEnum::DieAdvance);
    // Sent off by its last hurt, and again by the level-finished trigger that found it beaten.
    EXPECT_EQ(runAways, 2);
    EXPECT_GT(boss->transform()->position().z, finish->transform()->position().z);

    MissionManager* missions = game->MissionManager();
    ASSERT_TRUE(missions);
    ASSERT_FALSE(missions->MissionControllers.empty());
    for (const auto& tracker : missions->MissionControllers) {
        SCOPED_TRACE(tracker->gameObject()->name());
        EXPECT_TRUE(tracker->IsCompleted()) << summary.dump();
    }
}

}  // namespace
}  // namespace Vorta::testing
