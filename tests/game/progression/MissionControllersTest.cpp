/*
 * Drives the mission trackers through the static run events and checks what each one counts, when
 * it completes and what the manager then reports. The fixture fills a factory with one template
 * per condition kind and hands it to a MissionManager. A test calls Load to install a level and
 * build its trackers, then raises meters, coins, death or boss events. Trackers answer with
 * updated or completed events, which the fixture counts, and Tracker gives access to their own
 * state. The events outlive a test, so the fixture must unsubscribe from them when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/progression/BossHitMissionController.h"
#include "game/progression/CoinsMissionController.h"
#include "game/progression/KillEnemiesByTypeMissionController.h"
#include "game/progression/KillEnemiesMissionController.h"
#include "game/progression/MetersMissionController.h"
#include "game/progression/MissionManager.h"
#include "game/track/BossHurtButtonTrigger.h"
#include "game/track/VortaWinConditionData.h"
#include "platform/core/EnumInfo.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::ModuleObjectType;
using PlexaRunnerEngine::WinConditionData;

// The condition is built as the derived type because ValidEnemyTypes is set on it, but handed out
// as the base pointer that a level's setting stores. Left out, the enemy list stays an unset
// optional, which is a different case from a list with entries.
std::shared_ptr<WinConditionData> Condition(VortaWinConditionType type, int quantity,
                                            std::optional<std::vector<int>> enemies = {}) {
    auto condition = std::make_shared<VortaWinConditionData>();
    condition->Type = static_cast<int>(type);
    condition->Quantity = quantity;
    condition->ValidEnemyTypes = std::move(enemies);
    return condition;
}

// The scene's manager with one inactive template per tracker kind, as the gameplay scene has.
class MissionControllersTest : public ::testing::Test {
  protected:
    // The rows are pushed before the manager gets the factory and is initialised, so the manager
    // starts with a filled factory. The listeners come last and start from zero counts.
    MissionControllersTest() {
        platform::GameObject* holder = world.Create("Missions");
        factory = holder->AddComponent<MissionControllerFactory>();
        Row<MetersMissionController>(VortaWinConditionType::Meters);
        Row<CoinsMissionController>(VortaWinConditionType::Coins);
        Row<KillEnemiesMissionController>(VortaWinConditionType::KillEnemies);
        Row<KillEnemiesByTypeMissionController>(VortaWinConditionType::KillEnemiesByType);
        Row<BossHitMissionController>(VortaWinConditionType::BossHit);
        // A row whose template cannot track its kind.
        factory->MissionControllersData.push_back(
            {VortaWinConditionType::Score, factory->MissionControllersData[0].ControllerPrefab});
        manager = holder->AddComponent<MissionManager>();
        manager->MissionControllerFactory = factory;
        manager->Init(false);
        // The order matters: the destructor takes tokens[0] as the completed subscription and
        // tokens[1] as the updated one.
        tokens = {
            MissionManager::OnMissionCompleted.Subscribe(
                [this](MissionController*) { ++completed; }),
            MissionManager::OnMissionUpdated.Subscribe([this](MissionController*) { ++updated; })};
        allToken = MissionManager::OnAllMissionsCompleted.Subscribe([this] { ++allCompleted; });
    }
    // The events are static and their callbacks capture this fixture. A subscription left behind
    // would write to the counters of a destroyed object as soon as the next test raised the event.
    ~MissionControllersTest() override {
        MissionManager::OnMissionCompleted.Unsubscribe(tokens[0]);
        MissionManager::OnMissionUpdated.Unsubscribe(tokens[1]);
        MissionManager::OnAllMissionsCompleted.Unsubscribe(allToken);
    }

    // Adds one factory row: a tracker of type T on an inactive object of its own, so the template
    // itself does not take part in the run.
    template <class T>
    void Row(VortaWinConditionType type) {
        platform::GameObject* prefab = world.Create(platform::EnumName(type) + "Mission");
        prefab->SetActive(false);
        factory->MissionControllersData.push_back({type, prefab->AddComponent<T>()});
    }
    // Puts the conditions on a new one-level list and makes that the LevelManager's list before
    // loading. LoadMissions receives just the level id, so the list has to be in place first.
    void Load(std::vector<std::shared_ptr<WinConditionData>> conditions) {
        auto list = std::make_shared<PlexaRunnerEngine::LevelListData>();
        auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
        level->Setting->WinConditions = std::move(conditions);
        list->Levels.Set("LVL_0001", level);
        PlexaRunnerEngine::LevelManager::Instance()->SetLevelList(list);
        manager->LoadMissions("LVL_0001");
    }
    // The cast yields null when the tracker at this index is of another class, so asserting the
    // result also checks which template was used. An index past the end throws from at().
    template <class T = MissionController>
    T* Tracker(size_t index) {
        return dynamic_cast<T*>(manager->MissionControllers.at(index).Get());
    }
    // A destroyed track object of the given kind; an enemy also carries its enemy type.
    DestructibleObject* Destroyed(ModuleObjectType kind, int enemyType = 0) {
        // The object has two separate kinds: Config->ObjectType, which is set for both branches,
        // and EnemyConfig->Type, which exists just for an enemy. Tests can change the first
        // afterwards to make the two disagree.
        platform::GameObject* object = world.Create("Destroyed");
        object->SetActive(false);
        DestructibleObject* destructible = nullptr;
        if (kind == ModuleObjectType::Enemy) {
            auto* enemy = object->AddComponent<PlexaRunnerEngine::EnemyController>();
            enemy->EnemyConfig = object->AddComponent<PlexaRunnerEngine::EnemyConfig>();
            enemy->EnemyConfig->Type = enemyType;
            destructible = enemy;
        } else {
            destructible = object->AddComponent<DestructibleObject>();
        }
        destructible->Config = object->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
        destructible->Config->ObjectType = static_cast<int>(kind);
        return destructible;
    }

    platform::testing::TestWorld world;
    MissionControllerFactory* factory = nullptr;
    MissionManager* manager = nullptr;
    // These count raised events, not distinct missions, so a tracker that reports its completion
    // twice adds two.
    int completed = 0;
    int updated = 0;
    int allCompleted = 0;
    std::vector<platform::Event<MissionController*>::Token> tokens;
    platform::Event<>::Token allToken = 0;
};

TEST_F(MissionControllersTest, ADistanceCompletesAtTheRoundedPositionAndKeepsReportingIt) {
    Load({Condition(VortaWinConditionType::Meters, 500)});
    ASSERT_EQ(manager->MissionControllers.size(), 1u);
    ASSERT_TRUE(Tracker<MetersMissionController>(0));

    // 499.4 rounds to 499, one short of 500, so this is reported as an update.
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(499.4f);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(manager->AreAllMissionsCompleted());
    // 499.5 rounds to 500 and completes the mission, and 503 reports the completion again. Both
    // raise the completed event in place of the updated one, so updated stays at 1.
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(499.5f);
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(503.f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(allCompleted, 2);
    EXPECT_EQ(updated, 1);
    // One condition gives three: the completed one plus the two places of three that the level
    // leaves unused.
    EXPECT_EQ(manager->GetCurrentMissionsCompleted(), 3);
}

TEST_F(MissionControllersTest, CoinTotalsRoundHalvesToEven) {
    struct Case {
        float coins;
        int counted;
    };
    // The two halves tell the rounding apart: rounding halves up would make 13 of 12.5, and
    // cutting off the fraction would make 13 of 13.5. The last two cases show ordinary rounding on
    // either side of a half.
    for (const Case& c : {Case{12.5f, 12}, Case{13.5f, 14}, Case{12.4f, 12}, Case{12.6f, 13}}) {
        SCOPED_TRACE(c.coins);
        // Drops the tracker of the previous case, so that Tracker(0) is the one built for this
        // case and has seen no other total.
        manager->ClearMissionControllers();
        manager->Init(true);
        Load({Condition(VortaWinConditionType::Coins, 14)});
        PlexaRunnerEngine::ScoreManager::OnCoinsUpdated.Raise(c.coins);
        auto* coins = Tracker<CoinsMissionController>(0);
        ASSERT_TRUE(coins);
        EXPECT_EQ(coins->CoinsCollected, c.counted);
        EXPECT_EQ(coins->MissionState->CurrentObjectiveCount, c.counted);
        // The target is 14, so of the four cases just 13.5 completes the mission.
        EXPECT_EQ(coins->IsCompleted(), c.counted == 14);
    }
}

TEST_F(MissionControllersTest, KillsCountEnemiesOnlyAndByTypeOnlyTheListedKinds) {
    // Three trackers hear the same deaths: one for enemies of every type, one for type 1, and one
    // by type whose condition has no list.
    Load({Condition(VortaWinConditionType::KillEnemies, 10),
          Condition(VortaWinConditionType::KillEnemiesByType, 10, std::vector<int>{1}),
          Condition(VortaWinConditionType::KillEnemiesByType, 20)});
    auto* kills = Tracker<KillEnemiesMissionController>(0);
    auto* flyers = Tracker<KillEnemiesByTypeMissionController>(1);
    auto* unlisted = Tracker<KillEnemiesByTypeMissionController>(2);
    ASSERT_TRUE(kills && flyers && unlisted);

    // The type 1 enemy counts for the first two trackers and the type 0 enemy for the first alone.
    // The obstacle and the null object are passed over, which leaves the totals at 2 and 1.
    DestructibleObject::OnDied.Raise(Destroyed(ModuleObjectType::Enemy, 1));
    DestructibleObject::OnDied.Raise(Destroyed(ModuleObjectType::Enemy, 0));
    DestructibleObject::OnDied.Raise(Destroyed(ModuleObjectType::Obstacle));
    DestructibleObject::OnDied.Raise(nullptr);
    // A box's track kind says it is no enemy, whatever it is otherwise.
    DestructibleObject* boxLike = Destroyed(ModuleObjectType::Enemy, 1);
    boxLike->Config->ObjectType = static_cast<int>(ModuleObjectType::Obstacle);
    DestructibleObject::OnDied.Raise(boxLike);

    EXPECT_EQ(kills->MissionValue, 2);
    EXPECT_EQ(flyers->MissionValue, 1);
    EXPECT_EQ(flyers->ValidEnemyTypes, std::vector<int>{1});
    // A condition by type without a list matches no enemy, rather than every enemy.
    EXPECT_EQ(unlisted->MissionValue, 0);
    EXPECT_EQ(unlisted->MissionState->CurrentObjectiveCount, 0);
}

TEST_F(MissionControllersTest, BossHitsRecordTheButtonOrTheHitsBefore) {
    // The boss and its four lives are set up before Load, so they are there when the tracker is
    // built and MaxHits is read back as 4.
    platform::GameObject* bossObject = world.Create("Boss");
    auto* boss = bossObject->AddComponent<VortaBossEnemyController>();
    boss->BossData.Lives = 4;
    Load({Condition(VortaWinConditionType::BossHit, 4)});
    auto* hits = Tracker<BossHitMissionController>(0);
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->MaxHits, 4);

    auto* button = world.Create("Button")->AddComponent<BossHurtButtonTrigger>();
    for (int index : {2, 0}) {
        button->Index = index;
        // The life is taken before the event is raised because the tracker works out its hits from
        // the lives left: after two hurts, 4 - 2 gives a MissionValue of 2.
        --boss->BossData.Lives;
        VortaBossEnemyController::OnGetHurt.Raise(boss, button);
    }
    EXPECT_EQ(hits->BossButtonsHits, (std::vector<int>{2, 0}));
    EXPECT_EQ(hits->MissionValue, 2);
    // Neither null nor an enemy is a button, so the number of earlier hits is recorded instead.
    // With one life left that is 4 - 1 - 1 = 2, and with none left it is 4 - 0 - 1 = 3.
    for (PlexaRunnerEngine::ModuleObject* other :
         {static_cast<PlexaRunnerEngine::ModuleObject*>(nullptr),
          static_cast<PlexaRunnerEngine::ModuleObject*>(Destroyed(ModuleObjectType::Enemy))}) {
        --boss->BossData.Lives;
        VortaBossEnemyController::OnGetHurt.Raise(boss, other);
    }
    EXPECT_EQ(hits->BossButtonsHits, (std::vector<int>{2, 0, 2, 3}));
    EXPECT_TRUE(hits->IsCompleted());
    // A hurt without its boss counts nothing; lives above the start never count below zero.
    VortaBossEnemyController::OnGetHurt.Raise(nullptr, button);
    boss->BossData.Lives = 9;
    VortaBossEnemyController::OnGetHurt.Raise(boss, nullptr);
    // Four hits at most against nine lives would give -5, which is held at zero. The value also
    // falls back from 4, so it follows the lives and is not a running total.
    EXPECT_EQ(hits->MissionValue, 0);
    // The hurt without a boss added no entry, while the one with nine lives still did: four
    // entries become five.
    EXPECT_EQ(hits->BossButtonsHits.size(), 5u);
}

TEST_F(MissionControllersTest, WithoutABossPlainHitsFillTheirOrderOfThreeLives) {
    Load({Condition(VortaWinConditionType::BossHit, 3)});
    auto* hits = Tracker<BossHitMissionController>(0);
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->MaxHits, 3);
    // The boss is created after the mission was loaded, so MaxHits was already 3 without it. The
    // events still count because they carry the boss with them.
    auto* boss = world.Create("LateBoss")->AddComponent<VortaBossEnemyController>();
    // With two lives left the entry is 3 - 2 - 1 = 0, and with one left it is 3 - 1 - 1 = 1. The
    // value ends at 3 - 1 = 2.
    for (int lives : {2, 1}) {
        boss->BossData.Lives = lives;
        VortaBossEnemyController::OnGetHurt.Raise(boss, nullptr);
    }
    EXPECT_EQ(hits->BossButtonsHits, (std::vector<int>{0, 1}));
    EXPECT_EQ(hits->MissionValue, 2);
}

TEST_F(MissionControllersTest, EqualConditionsFollowTheFirstTrackerAndZeroIsCompleteAtOnce) {
    auto first = Condition(VortaWinConditionType::Coins, 0);
    Load({first, Condition(VortaWinConditionType::Coins, 0)});
    ASSERT_EQ(manager->MissionControllers.size(), 2u);
    // The lookup gets a newly made condition, so it matches by content and not by pointer. Both
    // trackers fit, and the first in the list is returned.
    EXPECT_EQ(manager->GetMissionControllerByType(Condition(VortaWinConditionType::Coins, 0).get()),
              Tracker(0));
    EXPECT_TRUE(Tracker(0)->IsCompleted());
    EXPECT_EQ(manager->GetCurrentMissionsCompleted(), 3);
    // Its first completion is reported with its first counted event.
    EXPECT_EQ(completed, 0);
    // One event reaches both trackers, so completed rises by two. Both targets of zero were
    // already met, so each of the two reports also finds every mission complete and allCompleted
    // rises by two as well.
    PlexaRunnerEngine::ScoreManager::OnCoinsUpdated.Raise(1.f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(allCompleted, 2);
}

TEST_F(MissionControllersTest, KindsWithoutATrackerOrAMismatchedTemplateNeverComplete) {
    Load({Condition(VortaWinConditionType::Time, 5), Condition(VortaWinConditionType::Score, 0),
          Condition(VortaWinConditionType::Meters, 10)});
    // No row for the time: the two others are built, the score's by a template of metres.
    ASSERT_EQ(manager->MissionControllers.size(), 2u);
    // Fetched as the base class, since what matters here is that a tracker was built for the score
    // although its template does not accept that kind. It is left without a MissionState.
    MissionController* mismatched = Tracker(0);
    EXPECT_FALSE(mismatched->MissionState);
    // 20 passes the target of 10 for the real distance tracker. The mismatched one is of the same
    // class but has no state to count in, so it stays incomplete despite its target of zero and
    // keeps the whole level from completing.
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(20.f);
    EXPECT_TRUE(Tracker(1)->IsCompleted());
    EXPECT_FALSE(mismatched->IsCompleted());
    EXPECT_FALSE(manager->AreAllMissionsCompleted());
    EXPECT_EQ(allCompleted, 0);
}

}  // namespace
}  // namespace Vorta
