#include <gtest/gtest.h>

#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "game/enemies/VortaEnemyDetectors.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// Keeps the state changes it is asked for instead of making them.
class DetectedEnemy : public PlexaRunnerEngine::EnemyController {
    PLATFORM_TYPE(DetectedEnemy, PlexaRunnerEngine::EnemyController)

  public:
    void ChangeState(int newStateId, bool /*finishCurrentState*/) override {
        // Appending keeps order and repeats, so a detector that asks twice shows up as two
        // entries. The flag for finishing the current state is not kept, so no test here can check
        // it.
        asked.push_back(newStateId);
    }
    std::vector<int> asked;
};

// A hero state that only carries its id.
class MarkerState : public PlexaRunnerEngine::PlayerState {
    PLATFORM_TYPE(MarkerState, PlexaRunnerEngine::PlayerState)

  public:
    void OnJump() override {}
    void OnRoll() override {}
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::DetectedEnemy, "Tests.DetectedEnemy") {}
PLATFORM_REGISTER(Vorta::testing::MarkerState, "Tests.MarkerState") {}

namespace Vorta::testing {
namespace {

using E = PlexaRunnerEngine::EnemyStateEnum;
using H = PlexaRunnerEngine::PlayerStateEnum;
using States = std::vector<int>;

// A hero at z 0 whose first active state carries `heroState`, and enemies ahead of him.
class DetectorsTrack {
  public:
    explicit DetectorsTrack(int heroState = H::Run, float heroX = 7.5f) {
        platform::GameObject* heroObject = world.Create("hero");
        heroObject->transform()->SetPosition({heroX, 0.f, 0.f});
        hero = heroObject->AddComponent<PlexaRunnerEngine::PlayerController>();
        auto* state = world.Create("state", heroObject)->AddComponent<MarkerState>();
        state->Id = heroState;
        // The state goes straight into the list instead of through a state change, so the hero
        // counts as being in it from the first frame.
        hero->ActiveStates.emplace_back(state);
    }
    // Entries are handed over before any frame is stepped. The enemy member follows the latest
    // call, so after two calls only the returned detectors still reach the first enemy.
    VortaEnemyDetectors* AddEnemy(float x, float ahead,
                                  std::vector<PlexaRunnerEngine::EnemyDetectorsData> entries) {
        platform::GameObject* object = world.Create("enemy");
        object->transform()->SetPosition({x, 0.f, ahead});
        enemy = object->AddComponent<DetectedEnemy>();
        auto* detectors = object->AddComponent<VortaEnemyDetectors>();
        detectors->DetectorsData = std::move(entries);
        // Drops anything asked for during setup, leaving only requests made after this call.
        enemy->asked.clear();
        return detectors;
    }
    // Declared before the raw pointers because the constructor creates the hero in it; the objects
    // they point to belong to this world.
    platform::testing::TestWorld world;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    DetectedEnemy* enemy = nullptr;
};

TEST(VortaEnemyDetectors, KeepStillWhileTheHerosAttackIsUnderWayRightBesideTheEnemy) {
    struct Case {
        const char* name;
        int heroState;
        // Signed offset from the hero's x of 7.5: 2.9 puts the enemy at 10.4, and -3 puts it at
        // 4.5. The values 7.5, 3, 4.5 and 10.5 are exact in a float, so the 3.0 cases test the
        // limit itself, where the enemy acts again.
        float aside;
        bool acts;
    };
    const Case cases[] = {
        {"right attack 2.9 aside", H::RightAttack, 2.9f, false},
        {"right attack 3.0 aside", H::RightAttack, 3.f, true},
        {"left attack 2.9 aside", H::LeftAttack, -2.9f, false},
        {"left attack 3.0 aside", H::LeftAttack, -3.f, true},
        {"front attack level", H::FrontAttack, 0.f, false},
        {"front attack 2.9 aside", H::FrontAttack, 2.9f, false},
        {"front attack 3.0 aside", H::FrontAttack, 3.f, true},
        {"running 2.9 aside", H::Run, 2.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetectorsTrack track(c.heroState, 7.5f);
        auto* detectors = track.AddEnemy(7.5f + c.aside, 8.f, {{10.f, E::Advance, true, true}});
        // The second frame would expose a repeated request, since the expected list holds a single
        // Advance.
        track.world.StepFrames(2);
        EXPECT_EQ(track.enemy->asked, c.acts ? States{E::Advance} : States{});
        // Either way the entry is used up.
        EXPECT_FALSE(detectors->DetectorsData[0].IsActive);
    }
}

TEST(VortaEnemyDetectors, TheHerosRespawnArmsTheEntriesOfEveryEnabledEnemy) {
    DetectorsTrack track;
    auto* enabled = track.AddEnemy(7.5f, 8.f, {{10.f, E::Advance, true, true}});
    auto* disabled = track.AddEnemy(4.5f, 8.f, {{10.f, E::Advance, true, true}});
    // This frame has to spend both entries, which start active. Otherwise the enabled one would
    // pass without the respawn and the disabled one would fail.
    track.world.StepFrames(1);
    disabled->SetEnabled(false);
    VortaPlayerController::OnPlayerRespawned.Raise();
    EXPECT_TRUE(enabled->DetectorsData[0].IsActive);
    EXPECT_FALSE(disabled->DetectorsData[0].IsActive);
}

TEST(VortaEnemyDetectors, RestoreByIdArmsOnlyTheListedStates) {
    DetectorsTrack track;
    auto* detectors = track.AddEnemy(7.5f, 8.f,
                                     {{10.f, E::Advance, false, true},
                                      {10.f, E::Idle, false, true},
                                      {10.f, E::Ready, false, true}});
    // No frame is stepped, so the flags show the call's own effect. Idle sits between the two
    // listed states, which catches a restore that goes by position or arms everything.
    detectors->RestoreById({E::Advance, E::Ready});
    EXPECT_TRUE(detectors->DetectorsData[0].IsActive);
    EXPECT_FALSE(detectors->DetectorsData[1].IsActive);
    EXPECT_TRUE(detectors->DetectorsData[2].IsActive);
}

}  // namespace
}  // namespace Vorta::testing
