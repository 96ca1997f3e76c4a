/*
 * Checks how MissionManager turns a level's win conditions into trackers, reports completion and
 * works out the number of stars. A small tracker double takes its metres straight from the test,
 * so no run events are needed. Tests install a level with Level, build its trackers with
 * LoadMissions, then push progress through Run, which updates the mission state and lets the base
 * class check it. The fixture listens to the static all-completed event and has to unsubscribe
 * when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/progression/MissionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// Counts metres handed to it directly, as a real tracker counts its run events.
class MetresDouble : public MissionController {
    PLATFORM_TYPE(MetresDouble, MissionController)

    void BindEvents() override { ++binds; }
    // Nothing is undone here because BindEvents just counts its calls and subscribes to nothing.
    void UnBindEvents() override {}
    // The 1 must agree with the type the tests pass to Condition for metres, as a tracker that
    // rejects its condition's type cannot follow it.
    bool IsValidMissionType(int missionType) override { return missionType == 1; }
    void UpdateMissionState() override {
        // Without a state there is nothing to write to, so progress is dropped quietly.
        if (!MissionState) return;
        MissionState->CurrentObjectiveCount = metres;
        // The count has to be stored before this check, or completion would be judged on the
        // previous distance.
        CheckMissionState();
    }
    // Sets the total distance and does not add to it: Run(499) followed by Run(500) means 500
    // metres.
    void Run(int toMetres) {
        metres = toMetres;
        UpdateMissionState();
    }

    int metres = 0;
    int binds = 0;
};

}  // namespace Vorta::testing

// The registration stands at global scope, outside the test namespace, and so names the class in
// full.
PLATFORM_REGISTER(Vorta::testing::MetresDouble, "Tests.MetresDouble") {}

namespace Vorta {
namespace {

using PlexaRunnerEngine::WinConditionData;
using testing::MetresDouble;

std::shared_ptr<WinConditionData> Condition(int type, int quantity) {
    auto condition = std::make_shared<WinConditionData>();
    condition->Type = type;
    condition->Quantity = quantity;
    return condition;
}

class MissionManagerTest : public ::testing::Test {
  protected:
    MissionManagerTest() {
        platform::GameObject* prefab = world.Create("MetersMission");
        // The template is inactive, while the tracker built from it is expected to be active, so
        // the two can be told apart.
        prefab->SetActive(false);
        prefab->AddComponent<MetresDouble>();
        platform::GameObject* holder = world.Create("Missions");
        factory = holder->AddComponent<MissionControllerFactory>();
        factory->MissionControllersData = {
            {VortaWinConditionType::Meters, prefab->GetComponent<MetresDouble>()}};
        manager = holder->AddComponent<MissionManager>();
        manager->MissionControllerFactory = factory;
        manager->Init(false);
        allToken = MissionManager::OnAllMissionsCompleted.Subscribe([this] { ++allCompleted; });
    }
    ~MissionManagerTest() override { MissionManager::OnAllMissionsCompleted.Unsubscribe(allToken); }

    // Installs the level but does not load its missions, so a test can ask the manager for an id
    // that the list does not hold.
    void Level(const std::string& id, std::vector<std::shared_ptr<WinConditionData>> conditions) {
        auto list = std::make_shared<PlexaRunnerEngine::LevelListData>();
        auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
        level->Setting->WinConditions = std::move(conditions);
        list->Levels.Set(id, level);
        PlexaRunnerEngine::LevelManager::Instance()->SetLevelList(list);
    }
    MetresDouble* Tracker(size_t index) {
        // The unchecked cast holds because the factory's single row has a MetresDouble as its
        // template.
        return static_cast<MetresDouble*>(manager->MissionControllers.at(index).Get());
    }

    platform::testing::TestWorld world;
    MissionControllerFactory* factory = nullptr;
    MissionManager* manager = nullptr;
    int allCompleted = 0;
    platform::Event<>::Token allToken = 0;
};

TEST_F(MissionManagerTest, EachConditionWithATrackerKindGetsAnActiveTrackerThatCounts) {
    // The null entry and type 3, which has no factory row, are passed over, so three conditions
    // give one tracker.
    Level("LVL_0001", {Condition(1, 500), nullptr, Condition(3, 20)});
    manager->LoadMissions("LVL_0001");

    ASSERT_EQ(manager->MissionControllers.size(), 1u);
    MetresDouble* metres = Tracker(0);
    EXPECT_TRUE(metres->gameObject()->activeSelf());
    EXPECT_EQ(metres->gameObject()->name(), "MetersMission");
    EXPECT_EQ(metres->binds, 1);
    // Just the one unfinished tracker is taken off the three stars. The two conditions without a
    // tracker cost nothing.
    EXPECT_EQ(manager->GetCurrentMissionsCompleted(), 2);

    metres->Run(499);
    EXPECT_EQ(allCompleted, 0);
    metres->Run(500);
    metres->Run(501);
    // Completion is not latched: every later update reports it again.
    EXPECT_EQ(allCompleted, 2);
    EXPECT_EQ(manager->GetCurrentMissionsCompleted(), 3);
    EXPECT_EQ(manager->GetMissionControllerByType(Condition(1, 500).get()), metres);
    // The quantity is part of the match: the same type with 400 instead of 500 finds nothing.
    EXPECT_EQ(manager->GetMissionControllerByType(Condition(1, 400).get()), nullptr);
}

TEST_F(MissionManagerTest, StarsCountMissingConditionsAsCompleted) {
    struct Case {
        std::vector<int> quantities;
        int reached;
        int stars;
    };
    // The result is three less the number of unfinished trackers. For {10, 20} at 10 metres the
    // first is done and the second is not, so 3 - 1 = 2; at 0 metres both are open and 1 is left.
    // A level without conditions is the exception and gives 0, while a target of 0 is met at the
    // start and gives 3.
    for (const Case& c : {Case{{}, 0, 0}, Case{{10}, 0, 2}, Case{{10, 20}, 10, 2},
                          Case{{10, 20}, 0, 1}, Case{{10, 20, 30}, 20, 2}, Case{{0}, 0, 3}}) {
        SCOPED_TRACE(c.quantities.size());
        // Clears the trackers of the previous case and forces a new initialisation, so the count
        // below covers just this case's conditions.
        factory->ClearControllers();
        manager->Init(true);
        std::vector<std::shared_ptr<WinConditionData>> conditions;
        for (int quantity : c.quantities) conditions.push_back(Condition(1, quantity));
        Level("LVL_0002", conditions);
        manager->LoadMissions("LVL_0002");
        for (size_t i = 0; i < manager->MissionControllers.size(); ++i) Tracker(i)->Run(c.reached);
        EXPECT_EQ(manager->GetCurrentMissionsCompleted(), c.stars);
    }
}

TEST_F(MissionManagerTest, AnUnknownLevelBuildsNoTrackers) {
    Level("LVL_0001", {Condition(1, 500)});
    manager->LoadMissions("LVL_0099");
    EXPECT_TRUE(manager->MissionControllers.empty());
    // With no trackers nothing is left open, so this is true while the star count is 0. The two
    // answers must not be taken for one another.
    EXPECT_TRUE(manager->AreAllMissionsCompleted());
    EXPECT_EQ(manager->GetCurrentMissionsCompleted(), 0);
}

}  // namespace
}  // namespace Vorta
