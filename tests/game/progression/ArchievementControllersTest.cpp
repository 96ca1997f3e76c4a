/*
 * Raises the game's static events by hand and checks what they add to the stored progress of
 * achievements. A world comes first, then a rig whose manager loads a catalogue and sets up its
 * trackers, then the events, and last the progress is read back by id. Each case builds its own
 * world and trackers, so what it reads at the end comes from its own events. Static state such as
 * the transformation pause outlives a world and has to be set explicitly. Distance and flight need
 * a series of samples or stepped time, because their credit depends on what came before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/TransformationManager.h"
#include "game/enemies/GameEnemy.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/hero/VortaDiePlayerState.h"
#include "game/hero/VortaJumpPlayerState.h"
#include "game/hero/VortaPlayerJumpController.h"
#include "game/hero/VortaWallRunPlayerState.h"
#include "game/progression/ArchievementsRig.h"
#include "game/progression/RunMetersArchievementsController.h"
#include "game/track/GateModuleObject.h"
#include "game/track/VortaCoin.h"
#include "game/track/VortaCollectible.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::GameCharacter;
using PlexaRunnerEngine::ModuleObjectType;
using testing::ArchievementCatalogue;
using testing::ArchievementRecord;
using testing::ArchievementsRig;
using Type = ArchievementType;
// Achievement ids with the progress each must hold; -1 for none ever stored.
using Progress = std::vector<std::pair<std::string, float>>;

// The default amount of 1000 lies far above what these cases credit, so the sums are not cut off
// by a completion. Pass an amount where the id has to agree with it.
std::string Record(const std::string& id, Type type, const std::string& amount = "1000") {
    return ArchievementRecord(id, static_cast<int>(type), amount);
}

// A record of every kind, with the ids the trackers build and some they must not.
const std::vector<std::string> kCatalogue = {
    Record("Avoid", Type::AvoidEnemies),
    Record("Kill", Type::KillEnemies),
    Record("Jumper", Type::Jump),
    Record("Over", Type::JumpObstacle),
    Record("Coins", Type::CollectCoins),
    Record("Runner", Type::Meters),
    Record("Marathon", Type::Meters),
    Record("Levelend_LVL_0001", Type::Levels),
    Record("Levelend_LVL_0030", Type::Levels),
    Record("Levelend_LVL_0060", Type::Levels),
    Record("Levelend_LVL_0002", Type::Levels),
    Record("Levelend_LVL_MAX", Type::Levels),
    Record("Loser", Type::Die),
    Record("Spender", Type::SpendCoin),
    Record("TransformInto_Alien", Type::TransformInto),
    Record("TransformInto_Dashrex_10", Type::TransformInto, "10"),
    Record("TransformInto_Dashrex_5", Type::TransformInto, "10"),
    Record("TransformInto_Thornak_2.5", Type::TransformInto, "2.5"),
    Record("ActivateGate_Total", Type::Gate),
    Record("ActivateGate_Dashrex", Type::Gate),
    Record("Night_DASHREX_Gates", Type::Gate),
    Record("ActivateGate_Buzzmire", Type::Gate),
    Record("EnemyHopper", Type::JumpEnemy),
    Record("Flyer", Type::Fly),
    Record("Sniper", Type::KillEnemyShooting),
    Record("Stomper", Type::KillEnemyJumping),
    Record("Brawler", Type::KillEnemyHitting),
    Record("WallRunner", Type::MetersOnWall),
    Record("Picker", Type::CollectObject),
};

// The manager's eleven trackers over kCatalogue (or another), in a world of the test's.
struct Trackers {
    // The rig takes the catalogue first, and Init then builds the trackers from it. Events raised
    // before this has finished would find no tracker holding records and would be lost.
    explicit Trackers(platform::testing::TestWorld& world,
                      const std::vector<std::string>& records = kCatalogue)
        : rig(world, ArchievementCatalogue(records)) {
        rig.Manager()->Init(false);
    }
    // The id is what sets one alien apart from another in the transformation and gate cases, so it
    // must match the spelling in the record ids.
    GameCharacter* Character(const std::string& id) {
        auto* character = rig.world.Create(id)->AddComponent<GameCharacter>();
        character->Id = id;
        return character;
    }
    // A destroyed track object of this kind.
    DestructibleObject* Destroyed(ModuleObjectType kind) {
        platform::GameObject* object = rig.world.Create("Destroyed");
        auto* destroyed = object->AddComponent<DestructibleObject>();
        // The config has to be attached before its type can be written. That type is the sole
        // difference between the enemy and the obstacle in the kill case.
        destroyed->Config = object->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
        destroyed->Config->ObjectType = static_cast<int>(kind);
        return destroyed;
    }
    // The run's hero playing as `characterId`.
    void Playing(const std::string& characterId) {
        auto* hero = rig.world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
        hero->CurrentCharacter = Character(characterId);
        // The hero already has its character when it is handed over, so a gate event raised right
        // afterwards sees it. Without a player manager the hero stays unassigned.
        if (auto* players = VortaPlayerManager::Instance()) players->SetPlayerController(hero);
    }
    // A level catalogue of `levels` levels and the player's results, as level id and stars.
    void Results(int levels, const std::vector<std::pair<std::string, int>>& results) {
        // Level ids count from 1 without padding, so two levels give LVL_1 and LVL_2. The results
        // are a separate list and may cover fewer levels than the catalogue, which is how the
        // incomplete cases are built.
        auto list = std::make_shared<PlexaRunnerEngine::LevelListData>();
        for (int i = 1; i <= levels; ++i)
            list->Levels.Set("LVL_" + std::to_string(i),
                             std::make_shared<PlexaRunnerEngine::LevelData>());
        if (auto* manager = PlexaRunnerEngine::LevelManager::Instance())
            manager->SetLevelList(list);
        auto player = std::make_shared<VortaPlayerData>();
        for (const auto& [id, stars] : results) {
            auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
            result->Id = id;
            result->Stars = stars;
            player->Levels->push_back(result);
        }
        if (auto* players = VortaPlayerManager::Instance()) players->SetVortaPlayer(player);
    }

    ArchievementsRig rig;
};

// Reads through a static call, so no rig has to be passed in. An expected -1 proves that nothing
// was written, which is not the same as a stored 0.
void ExpectProgress(const Progress& expected) {
    for (const auto& [id, value] : expected)
        EXPECT_FLOAT_EQ(ArchievementsRig::Progress(id), value) << id;
}

TEST(ArchievementTrackers, EachTrackerCreditsTheRecordsOfItsEvents) {
    // Ids left out of progress are not checked, so a case has to name the records that must stay
    // untouched as well as those that gain.
    struct Case {
        const char* name;
        std::function<void(Trackers&)> act;
        Progress progress;
    };
    const Case cases[] = {
        {"a jump over two obstacles and an enemy, then one over nothing",
         [](Trackers&) {
             // A jump credits Jumper at its start, while obstacles and enemies arrive through
             // their own events with a count. Jumper ends at 1 + 1 = 2, Over at 2 + 0 = 2 and
             // EnemyHopper at 1 + 0 = 1.
             VortaJumpPlayerState::OnJumpStarted.Raise();
             EXPECT_EQ(ArchievementsRig::Progress("Over"), -1.f);
             VortaPlayerJumpController::OnJumpObstacles.Raise(2);
             VortaPlayerJumpController::OnJumpEnemies.Raise(1);
             VortaJumpPlayerState::OnJumpStarted.Raise();
             VortaPlayerJumpController::OnJumpObstacles.Raise(0);
             VortaPlayerJumpController::OnJumpEnemies.Raise(0);
         },
         {{"Jumper", 2.f}, {"Over", 2.f}, {"EnemyHopper", 1.f}}},
        {"kills: destroyed enemies only, stomps, and hurts that leave no health",
         [](Trackers& t) {
             // Of the three deaths only the first is credited, since the second object is an
             // obstacle and the third is null.
             DestructibleObject::OnDied.Raise(t.Destroyed(ModuleObjectType::Enemy));
             DestructibleObject::OnDied.Raise(t.Destroyed(ModuleObjectType::Obstacle));
             DestructibleObject::OnDied.Raise(nullptr);
             PlexaRunnerEngine::PlayerState::OnAttackFromAbove.Raise(nullptr);
             // The two projectile hits carry 0.5 and 0. The first leaves the enemy some health and
             // adds nothing to Sniper, the second brings it to 1.
             PlexaRunnerEngine::EnemyState::OnEnemyHitProjectile.Raise(0.5f);
             PlexaRunnerEngine::EnemyState::OnEnemyHitPlayer.Raise(-1.f);
             PlexaRunnerEngine::EnemyState::OnEnemyHitProjectile.Raise(0.f);
             PlexaRunnerEngine::EnemyState::OnEnemyHitPlayer.Raise(0.f);
         },
         {{"Kill", 1.f}, {"Stomper", 1.f}, {"Sniper", 1.f}, {"Brawler", 1.f}}},
        {"avoided, died, spent",
         [](Trackers& t) {
             DestructibleObject::OnAvoided.Raise(t.Destroyed(ModuleObjectType::Enemy));
             VortaDiePlayerState::OnPlayerDied.Raise();
             // Spending is credited by the amount and not per purchase, with its fraction kept:
             // 12.5 + 0 gives 12.5.
             VortaStoreManager::OnCoinsSpent.Raise(12.5f);
             VortaStoreManager::OnCoinsSpent.Raise(0.f);
         },
         {{"Avoid", 1.f}, {"Loser", 1.f}, {"Spender", 12.5f}}},
        {"coins and collectibles of any id",
         [](Trackers&) {
             VortaCoin::OnCoinCollected.Raise();
             VortaCoin::OnCoinCollected.Raise();
             VortaCollectible::OnCollect.Raise("Anything");
         },
         {{"Coins", 2.f}, {"Picker", 1.f}}},
        {"becoming an alien, then the hero again",
         [](Trackers& t) {
             // Both aliens add to the common record, giving 2. Their own records are found by an
             // id joined from the character's id and the record's amount: Dashrex with amount 10
             // matches TransformInto_Dashrex_10, while TransformInto_Dashrex_5 also has amount 10
             // and so does not match. The fraction in 2.5 must survive in the text. The hero's two
             // ids and null add nothing.
             TransformationManager::OnTransformed.Raise(t.Character("Dashrex"));
             TransformationManager::OnTransformed.Raise(t.Character("Thornak"));
             TransformationManager::OnTransformed.Raise(t.Character("Vorta"));
             TransformationManager::OnTransformed.Raise(t.Character("VortaHigh"));
             TransformationManager::OnTransformed.Raise(nullptr);
         },
         {{"TransformInto_Alien", 2.f},
          {"TransformInto_Dashrex_10", 1.f},
          {"TransformInto_Dashrex_5", -1.f},
          {"TransformInto_Thornak_2.5", 1.f}}},
        {"a gate passed as an alien",
         [](Trackers& t) {
             // The hero has to be in place before the gate event, because the character's id
             // selects the records: ActivateGate_Dashrex as written and Night_DASHREX_Gates in
             // upper case.
             t.Playing("Dashrex");
             GateModuleObject::OnGateActivated.Raise();
         },
         {{"ActivateGate_Total", 1.f},
          {"ActivateGate_Dashrex", 1.f},
          {"Night_DASHREX_Gates", 1.f},
          {"ActivateGate_Buzzmire", -1.f}}},
        {"a gate without a hero counts in the total only",
         [](Trackers&) { GateModuleObject::OnGateActivated.Raise(); },
         {{"ActivateGate_Total", 1.f}, {"ActivateGate_Dashrex", -1.f}}},
        {"the named levels, not others",
         [](Trackers& t) {
             // LVL_0002 is completed and has a record, yet gets no credit, so a matching id alone
             // is not enough. LVL_0060 stays at -1 because it is not completed, and LVL_MAX
             // because there are no results.
             t.Results(3, {});
             for (const char* level : {"LVL_0030", "LVL_0002", "LVL_0001"})
                 VortaPlayerManager::OnLevelCompleted.Raise(level);
         },
         {{"Levelend_LVL_0030", 1.f},
          {"Levelend_LVL_0001", 1.f},
          {"Levelend_LVL_0002", -1.f},
          {"Levelend_LVL_0060", -1.f},
          {"Levelend_LVL_MAX", -1.f}}},
        {"all levels, one of two stars",
         [](Trackers& t) {
             // One result below three stars is enough to hold LVL_MAX back.
             t.Results(2, {{"LVL_1", 3}, {"LVL_2", 2}});
             VortaPlayerManager::OnLevelCompleted.Raise("LVL_2");
         },
         {{"Levelend_LVL_MAX", -1.f}}},
        {"fewer results than levels",
         [](Trackers& t) {
             // Both results are perfect, but LVL_3 has none. Looking at the stars alone would not
             // notice the gap, so the number of levels matters too.
             t.Results(3, {{"LVL_1", 3}, {"LVL_2", 3}});
             VortaPlayerManager::OnLevelCompleted.Raise("LVL_2");
         },
         {{"Levelend_LVL_MAX", -1.f}}},
        {"every level with three stars, completed twice",
         [](Trackers& t) {
             // The whole set is judged again at each completion, so two events give 1 + 1 = 2
             // although nothing changed between them.
             t.Results(2, {{"LVL_1", 3}, {"LVL_2", 3}});
             VortaPlayerManager::OnLevelCompleted.Raise("LVL_2");
             VortaPlayerManager::OnLevelCompleted.Raise("LVL_1");
         },
         {{"Levelend_LVL_MAX", 2.f}}},
        {"a wall run",
         [](Trackers&) { VortaWallRunPlayerState::OnWallRunEnd.Raise(7.5f); },
         {{"WallRunner", 7.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the trackers so that it outlives the rig working in it. A new one for
        // each case starts the stored progress afresh.
        platform::testing::TestWorld world;
        Trackers trackers(world);
        c.act(trackers);
        ExpectProgress(c.progress);
    }
}

// Each rise of Runner is noted as one credit. A credit falls due at the first sample at least 10
// past the previous one: with steps of 0.7 the fourteenth reaches 9.8 and gives nothing, the
// fifteenth reaches 10.5 and credits all of it, not a flat 10.
TEST(ArchievementTrackers, DistanceIsCreditedInStepsFromTheLastCreditUntilTheNextModeStart) {
    platform::testing::TestWorld world;
    Trackers trackers(world);
    std::vector<float> credits;
    auto run = [&](float from, float to) {
        for (float position = from; position <= to; position += 0.7f) {
            // Progress reads -1 until the first credit. Lifting that to 0 keeps the first
            // difference at 10.5, where it would otherwise come out as 11.5.
            const float before = std::max(ArchievementsRig::Progress("Runner"), 0.f);
            PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(position);
            const float after = std::max(ArchievementsRig::Progress("Runner"), 0.f);
            if (after != before) credits.push_back(after - before);
        }
    };
    run(0.f, 95.f);
    ASSERT_FALSE(credits.empty());
    float total = 0.f;
    for (float credit : credits) {
        // A sample can pass the threshold by less than one step, hence the upper bound of 10 +
        // 0.7.
        EXPECT_GE(credit, 10.f);
        EXPECT_LT(credit, 10.7f);
        total += credit;
    }
    // Nine credits of about 10.5 make roughly 94.5 of the 95 covered.
    EXPECT_GT(total, 85.f);
    EXPECT_LE(total, 95.f);
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Marathon"), ArchievementsRig::Progress("Runner"));

    // A continued run measures from the last credit; a new mode from its start.
    const float lastCredit = total;
    const float kept = ArchievementsRig::Progress("Runner");
    // The run began at 0, so the sum of the credits is also the position of the last one. 9.9 past
    // it is too little and 10 past it is just enough, so the limit is inclusive.
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(lastCredit + 9.9f);
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Runner"), kept);
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(lastCredit + 10.f);
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Runner"), kept + 10.f);
    // The mode start moves the measuring point back to 0, so position 12 is credited whole, and 10
    // + 12 makes the 22 below. Without it, 12 would lie far behind the last credit.
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Raise(nullptr);
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(12.f);
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Runner"), kept + 22.f);
}

// The wall run case above earns its 7.5 from a catalogue that also holds Meters records. Here they
// are absent and the same event stores nothing, so credit on walls depends on them.
TEST(ArchievementTrackers, WithoutDistanceRecordsNoMetresCountNotEvenOnWalls) {
    platform::testing::TestWorld world;
    Trackers trackers(world, {Record("WallRunner", Type::MetersOnWall)});
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(50.f);
    VortaWallRunPlayerState::OnWallRunEnd.Raise(20.f);
    EXPECT_EQ(ArchievementsRig::Progress("WallRunner"), -1.f);
}

// Each case flies for 45 s, may pause, and flies 45 s more, which makes 90 s or 1.5 minutes.
// Counting the 30 s pause would give 2.0. The -1 of the other alien means no credit at all, not a
// flight of zero length.
TEST(ArchievementTrackers, FlightCountsTheMinutesAsTheFlyingAlienWhileTheDeviceRuns) {
    struct Case {
        const char* name;
        const char* alien;
        double pausedSeconds;
        float minutes;
    };
    const Case cases[] = {
        {"90 s of flight", "Buzzmire", 0.0, 1.5f},
        {"30 s of it paused", "Buzzmire", 30.0, 1.5f},
        {"another alien", "Dashrex", 0.0, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TestWorld world;
        Trackers trackers(world);
        GameCharacter* alien = trackers.Character(c.alien);
        // The devices' pause is class-wide: an earlier run may have left it on.
        TransformationManager::IsPaused = false;
        TransformationManager::OnTransformationStart.Raise(alien);
        world.StepSeconds(45.0);
        if (c.pausedSeconds > 0.0) {
            TransformationManager::IsPaused = true;
            world.StepSeconds(c.pausedSeconds);
            TransformationManager::IsPaused = false;
        }
        world.StepSeconds(45.0);
        TransformationManager::OnTransformationEnds.Raise(alien);
        EXPECT_NEAR(ArchievementsRig::Progress("Flyer"), c.minutes, 0.01f);
        // Time after the end is not flight.
        world.StepSeconds(10.0);
        // This end has no start before it. Were the clock still running, the 10 s would add about
        // 0.17 minutes, well outside the tolerance of 0.01.
        TransformationManager::OnTransformationEnds.Raise(alien);
        EXPECT_NEAR(ArchievementsRig::Progress("Flyer"), c.minutes, 0.01f);
    }
}

// A hero's shot that leaves an enemy without health counts as a shooting, a hitting and, when
// the enemy dies, a kill.
TEST(ArchievementTrackers, AShotThatKillsAnEnemyCountsThreeWays) {
    testing::GameEnemy run;
    // The trackers are built in the enemy's own world and before it wakes, so they are listening
    // when the shot lands.
    Trackers trackers(run.world);
    VortaEnemyController* enemy = run.Build();
    // Two configs are involved: this one marks the kind, on which the kill credit depends, and
    // run.config holds the health. Both are filled before Wake, and a health of 1 lets a single
    // shot kill.
    enemy->Config = run.root->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
    enemy->Config->ObjectType = static_cast<int>(ModuleObjectType::Enemy);
    run.config->Health = 1;
    run.Wake();
    enemy->ShootCollided();
    // The stepped time lets the death run its course before the counts are read.
    run.world.StepSeconds(3.0);
    ExpectProgress({{"Sniper", 1.f}, {"Brawler", 1.f}, {"Kill", 1.f}});
}

}  // namespace
}  // namespace Vorta
