/*
 * Tests the detectors that make an enemy change state as the hero comes near. Each entry names a
 * distance, a state id, whether it is active and whether it fires only once; on each frame the
 * reached entries ask the enemy for their states in list order. Most tests put in a recording
 * enemy that only notes the requests, so the detectors are seen alone. One test uses a real enemy
 * with a states factory to see which state is left at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/enemies/EnemyStatesFactory.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine::testing {

// Keeps the state changes it is asked for instead of making them.
class RecordingEnemy : public EnemyController {
    PLATFORM_TYPE(RecordingEnemy, EnemyController)

  public:
    // The base method is not called, so no state is entered and no states factory is needed. Both
    // lists grow together, which keeps a request and its flag at the same index.
    void ChangeState(int newStateId, bool finishCurrentState) override {
        asked.push_back(newStateId);
        finished.push_back(finishCurrentState);
    }
    std::vector<int> asked;
    std::vector<bool> finished;
};

}  // namespace PlexaRunnerEngine::testing

PLATFORM_REGISTER(PlexaRunnerEngine::testing::RecordingEnemy, "Tests.DetectorsRecordingEnemy") {}

namespace PlexaRunnerEngine::testing {
namespace {

using E = EnemyStateEnum;
using States = std::vector<int>;

// The hero standing at z 0 and an enemy `ahead` of him.
class DetectorsTrack {
  public:
    // The hero gets no position and so stays at the origin, which makes `ahead` the distance
    // between the two along z.
    explicit DetectorsTrack(float ahead) {
        world.Create("hero")->AddComponent<PlayerController>();
        platform::GameObject* enemy = world.Create("enemy");
        enemy->transform()->SetPosition({7.5f, 0.f, ahead});
        recorder = enemy->AddComponent<RecordingEnemy>();
        detectors = enemy->AddComponent<EnemyDetectors>();
        // Drops requests made while the components were being added, so the tests count only those
        // from frames. The finish flags are not cleared.
        recorder->asked.clear();
    }
    const States& asked() const { return recorder->asked; }
    platform::testing::TestWorld world;
    // Both pointers refer to components that live in the world above, so they are good only as
    // long as this object.
    RecordingEnemy* recorder = nullptr;
    EnemyDetectors* detectors = nullptr;
};

TEST(EnemyDetectors, AnEntryFiresOnlyWhileTheEnemyIsAheadWithinItsDistance) {
    struct Case {
        const char* name;
        float ahead;
        bool fires;
    };
    // An entry fires when the distance is above 0 and at most its own: 10 fires, 10.01 and 0 do
    // not.
    const Case cases[] = {
        {"at the distance", 10.f, true},  {"just beyond it", 10.01f, false},
        {"well inside", 0.5f, true},      {"level with the hero", 0.f, false},
        {"behind the hero", -3.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetectorsTrack track(c.ahead);
        track.detectors->AddNewDetector({10.f, E::Advance, true, true});
        // Three frames, although one would do to fire: the extra ones show that a fire-once entry
        // asks just once.
        track.world.StepFrames(3);
        EXPECT_EQ(track.asked(), c.fires ? States{E::Advance} : States{});
        // Firing switches the entry off; one that was not reached stays armed.
        EXPECT_EQ(track.detectors->DetectorsData[0].IsActive, !c.fires);
        if (c.fires) {
            EXPECT_EQ(track.recorder->finished.back(),
                      true);  // the old state is finished
        }
    }
}

TEST(EnemyDetectors, EntriesFireInListOrderAndRepeatingOnesOnEveryFrame) {
    DetectorsTrack track(8.f);
    // At distance 8 the entries for 30 and 15 are reached and the one for 5 is not. The one for 20
    // would be, but starts inactive. The second entry has its last flag off, so it repeats and is
    // alone in asking on the later two frames.
    track.detectors->DetectorsData = {{30.f, E::Advance, true, true},
                                      {15.f, E::Idle, true, false},
                                      {5.f, E::Advance, true, true},
                                      {20.f, E::Ready, false, true}};
    track.world.StepFrames(1);
    EXPECT_EQ(track.asked(), (States{E::Advance, E::Idle}));
    track.world.StepFrames(2);
    EXPECT_EQ(track.asked(), (States{E::Advance, E::Idle, E::Idle, E::Idle}));
}

TEST(EnemyDetectors, RestoringAndActivatingArmEveryEntryAgain) {
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "RestoreDetectorsData" : "ActivateAllStatesDetectors");
        DetectorsTrack track(8.f);
        track.detectors->DetectorsData = {{30.f, E::Advance, true, true},
                                          {20.f, E::Ready, false, true}};
        // Uses up the first entry, so its second request can come only from the call below.
        track.world.StepFrames(2);
        // Both calls arm the entries whatever their state was. The Advance entry fires again, and
        // the Ready entry, which was inactive from the start, fires for the first time.
        restore ? track.detectors->RestoreDetectorsData()
                : track.detectors->ActivateAllStatesDetectors();
        track.world.StepFrames(1);
        EXPECT_EQ(track.asked(), (States{E::Advance, E::Advance, E::Ready}));
    }
}

// A real enemy whose factory holds plain states for the ids its entries name.
EnemyController* AddLiveEnemy(platform::testing::TestWorld& world, float ahead,
                              std::vector<EnemyDetectorsData> entries) {
    platform::GameObject* root = world.Create("enemy");
    // The enemy is kept inactive until its factory, states and entries are in place, and is
    // switched on last, so it never becomes active half built.
    root->SetActive(false);
    root->transform()->SetPosition({7.5f, 0.f, ahead});
    auto* factory = root->AddComponent<EnemyStatesFactory>();
    factory->StateParent = world.Create("States", root);
    for (int id : {E::Idle, E::Advance, E::Attack}) {
        platform::GameObject* holder = world.Create("StateTemplate", root);
        // Each state sits on its own inactive object, as a template for the factory.
        holder->SetActive(false);
        auto* state = holder->AddComponent<EnemyState>();
        state->Id = id;
        factory->EnemyStatesList.emplace_back(state);
    }
    auto* enemy = root->AddComponent<EnemyController>();
    enemy->EnemyStatesFactory = factory;
    // The entries are moved in, so the caller's list is used up.
    root->AddComponent<EnemyDetectors>()->DetectorsData = std::move(entries);
    root->SetActive(true);
    return enemy;
}

TEST(EnemyDetectors, EntriesReachedInOneFrameLeaveTheLastStateAndADefeatedEnemyUnmoved) {
    for (bool defeated : {false, true}) {
        SCOPED_TRACE(defeated ? "defeated" : "alive");
        platform::testing::TestWorld world;
        world.Create("hero")->AddComponent<PlayerController>();
        // At distance 8 both entries are reached in the first frame. Attack comes later in the
        // list, so its change is made last and is the one that stays.
        EnemyController* enemy = AddLiveEnemy(
            world, 8.f, {{30.f, E::Advance, true, true}, {15.f, E::Attack, true, true}});
        ASSERT_TRUE(enemy->ActiveState);
        // Set only after the enemy has been switched on and has its first state, Idle, which a
        // defeated enemy then keeps.
        enemy->Defeated = defeated;
        world.StepFrames(1);
        ASSERT_TRUE(enemy->ActiveState);
        EXPECT_EQ(enemy->ActiveState->Id, defeated ? E::Idle : E::Attack);
        // The entries are used up in both cases: they fire even when the defeated enemy does not
        // follow.
        for (const EnemyDetectorsData& entry : enemy->GetComponent<EnemyDetectors>()->DetectorsData)
            EXPECT_FALSE(entry.IsActive);
    }
}

// The frames must also run without trouble when there is no hero to measure the distance to.
TEST(EnemyDetectors, WithoutAHeroNothingFires) {
    platform::testing::TestWorld world;
    platform::GameObject* enemy = world.Create("enemy");
    auto* recorder = enemy->AddComponent<RecordingEnemy>();
    enemy->AddComponent<EnemyDetectors>()->AddNewDetector({10.f, E::Advance, true, true});
    // As in the track above, requests from setting up are dropped, so the list stays empty only if
    // the frames add nothing.
    recorder->asked.clear();
    world.StepFrames(2);
    EXPECT_TRUE(recorder->asked.empty());
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
