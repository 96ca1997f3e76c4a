/*
 * Runs a hero along a track past an enemy in the neighbouring lane and checks when the enemy's
 * attack costs him a life. EnemyOnTrack holds the track and records each hit point event, and the
 * tests step the world and read that record. One test builds the enemy in code and forces its
 * attack; the other loads a packaged enemy and lets its own detectors drive the states, then
 * checks that its states die with it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"
#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/HeroTrack.h"
#include "game/track/ResourcesCopy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyStateEnum;

// The hero track and the lives its hero loses; a resting enemy built in code in the first lane
// that can attack.
struct EnemyOnTrack {
    // The callback captures `this`, so the fixture must stay at one address while subscribed. The
    // event is static and outlives the fixture, which is why the destructor has to drop the token.
    explicit EnemyOnTrack(std::filesystem::path resources = {})
        : track(400.f, std::move(resources)) {
        token = PlexaRunnerEngine::PlayerController::OnHitPointLost.Subscribe(
            [this](int lives) { livesLost.push_back(lives); });
    }
    ~EnemyOnTrack() { PlexaRunnerEngine::PlayerController::OnHitPointLost.Unsubscribe(token); }

    // Call it after the hero is spawned, because it copies `track.hero` into the enemy.
    void PlaceEnemy(float z) {
        enemy = track.AddLaneEnemy<EnemyController>("Enemy", {4.5f, 0.f, z});
        platform::GameObject* root = enemy->gameObject();
        auto* box = enemy->GetComponent<platform::BoxCollider>();
        // In the root's own space the box spans x from 0.5 to 2.5 and y from 0 to 2, so it lies to
        // one side of the root, not around it.
        box->SetCenter({1.5f, 1.f, 0.f});
        box->SetSize({2.f, 2.f, 2.f});
        enemy->CollisionConfig = root->AddComponent<PlexaRunnerEngine::CollisionConfig>();
        enemy->CollisionConfig->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
        enemy->EnemyConfig = root->AddComponent<PlexaRunnerEngine::EnemyConfig>();
        enemy->EnemyConfig->Health = 1;
        auto* factory = root->AddComponent<PlexaRunnerEngine::EnemyStatesFactory>();
        factory->StateParent = track.world.Create("States", root);
        AddTemplate<PlexaRunnerEngine::EnemyReadyState>(factory, EnemyStateEnum::Idle);
        AddTemplate<PlexaRunnerEngine::EnemyAttackState>(factory, EnemyStateEnum::Attack);
        enemy->EnemyStatesFactory = factory;
        // The hero track has no player manager to hand the enemy its hero.
        enemy->Player = track.hero;
        // Comes last: the factory, its templates and the hero are all in place before the first
        // state is asked for.
        enemy->ChangeState(EnemyStateEnum::Idle, true);
    }

    template <class State>
    void AddTemplate(PlexaRunnerEngine::EnemyStatesFactory* factory, int id) {
        platform::GameObject* holder =
            track.world.Create("Template" + std::to_string(id), enemy->gameObject());
        // Switched off before the state is added, so the template itself does not run as a live
        // state.
        holder->SetActive(false);
        auto* state = holder->AddComponent<State>();
        state->Id = id;
        factory->EnemyStatesList.push_back(state);
    }

    HeroTrack track;
    EnemyController* enemy = nullptr;
    // One entry per event, holding the number the event passed, so both the count of hits and the
    // lives left can be checked.
    std::vector<int> livesLost;
    int token = 0;
};

TEST(EnemyOnTrackTest, AnAttackIntoTheNextLaneHurtsTheHeroRunningPastThereOnly) {
    struct Case {
        int heroLane;
        bool hurt;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.heroLane);
        EnemyOnTrack run;
        // Lane 1 gives x = 4.5 + 3 = 7.5, right beside the enemy's lane, and lane 2 gives 10.5,
        // one lane further. The lane fields below are set to match that position.
        run.track.SpawnHero(4.5f + 3.f * float(c.heroLane), 0.f);
        run.track.hero->Data.ActualLane = c.heroLane;
        run.track.hero->Data.PreviousLane = c.heroLane;
        run.track.hero->Data.Lives = 3;
        run.PlaceEnemy(25.f);
        run.track.world.StepSeconds(1.5);
        // Makes sure the approach alone did not start an attack, so a hit can be put down to the
        // forced one.
        ASSERT_EQ(run.enemy->ActiveState->Id, EnemyStateEnum::Idle);
        run.enemy->ChangeState(EnemyStateEnum::Attack, true);
        run.track.world.StepSeconds(1.4);
        EXPECT_EQ(run.livesLost.empty(), !c.hurt);
    }
}

// Passing true includes inactive objects, so state templates are found as well as running states.
std::set<PlexaRunnerEngine::EnemyState*> StatesInWorld(HeroTrack& track) {
    const auto states = track.world.world().FindObjectsOfType<PlexaRunnerEngine::EnemyState>(true);
    return {states.begin(), states.end()};
}

// The framework's test enemy from its template in the lane beside the packaged hero's, woken
// only by its detectors as he runs up, held by an object as a module holds its enemies.
TEST(EnemyOnTrackTest, TheTestEnemyWokenByItsDetectorsHurtsTheHeroRunningPastInTheNextLane) {
    // Declared before `run`, so the copied folder outlives the track that loads from it.
    ResourcesCopy resources{std::filesystem::path(VORTA_TEST_DATA) / "enemies"};
    EnemyOnTrack run(resources.Path());
    HeroTrack& track = run.track;
    track.SpawnHero(7.5f, 0.f);
    track.hero->Data.Lives = 3;
    platform::GameObject* source = platform::Resources::LoadTemplate("Enemies/TestEnemy");
    ASSERT_NE(source, nullptr);
    // Taken after the source is loaded but before it is instantiated, so the set holds the
    // source's own states and can later tell them from the copy's.
    const auto templates = StatesInWorld(track);
    platform::GameObject* holder = track.world.Create("Module");
    platform::GameObject* root = platform::Object::Instantiate(source, holder->transform());
    root->transform()->SetPosition({4.5f - HeroTrack::kEnemyRootOffset, 0.f, 60.f});
    auto* enemy = root->GetComponent<EnemyController>();
    // The hero track has no player manager to hand the enemy its hero.
    enemy->Player = track.hero;

    std::vector<int> states;
    // Stops at the first hit, or after 400 frames if none comes. A state is logged when its id
    // differs from the last one logged, so one that starts and ends within a single frame would
    // not show.
    for (int frame = 0; frame < 400 && run.livesLost.empty(); ++frame) {
        track.world.StepFrames(1);
        if (enemy->ActiveState && (states.empty() || states.back() != enemy->ActiveState->Id))
            states.push_back(enemy->ActiveState->Id);
    }
    // One entry of 2 means a single hit that took the hero from 3 lives to 2.
    EXPECT_EQ(run.livesLost, std::vector<int>{2});
    EXPECT_EQ(states, (std::vector<int>{EnemyStateEnum::Idle, EnemyStateEnum::Advance,
                                        EnemyStateEnum::Attack}));

    // Refs turn false once their object is destroyed, so they can be tested after the module is
    // gone, where raw pointers could not.
    std::vector<platform::Ref<PlexaRunnerEngine::EnemyState>> held;
    for (auto* state : StatesInWorld(track))
        if (!templates.contains(state)) held.emplace_back(state);
    // Without this the final loop could pass by having nothing to check.
    ASSERT_FALSE(held.empty());
    platform::Object::Destroy(holder);
    // Destroy takes effect at the end of the frame, so a frame must pass before the refs are read.
    track.world.StepFrames(1);
    for (const auto& state : held) EXPECT_FALSE(state);
}

}  // namespace
}  // namespace Vorta::testing
