#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/progression/ShiftcoreDataController.h"
#include "game/progression/ShiftcoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

class ShiftcoreManagerTest : public ::testing::Test {
  protected:
    ShiftcoreManagerTest() {
        data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
        controller =
            world.Create("Shiftcore", data->gameObject())->AddComponent<ShiftcoreDataController>();
        controller->ControllerType = static_cast<int>(VortaDataControllerType::Shiftcore);
        manager = ShiftcoreManager::Instance();
    }

    platform::testing::TestWorld world;
    PlexaRunnerEngine::DataManager* data = nullptr;
    ShiftcoreDataController* controller = nullptr;
    ShiftcoreManager* manager = nullptr;
};

TEST_F(ShiftcoreManagerTest, ThePackagedTableGivesOneRecordPerLevelFromLevelOne) {
    manager->Init(false);
    const int levels = manager->GetMaxShiftcoreLevel();
    ASSERT_GT(levels, 1);

    auto first = manager->GetLevelData(1, "Shiftcore");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Level, 1);
    EXPECT_FLOAT_EQ(first->ExpToNextLevel, 500.f);
    EXPECT_FLOAT_EQ(first->TransformationTime, 20.f);
    EXPECT_FLOAT_EQ(first->RechargeingTimeUIPercentage, 0.2f);
    EXPECT_EQ(manager->GetLevelData(levels, "Shiftcore")->Level, levels);
    for (auto [level, id] :
         {std::pair{0, "Shiftcore"}, {levels + 1, "Shiftcore"}, {1, ""}, {1, "Omnitrix"}}) {
        SCOPED_TRACE(std::to_string(level) + " " + id);
        EXPECT_EQ(manager->GetLevelData(level, id), nullptr);
    }
}

TEST_F(ShiftcoreManagerTest, ALoadedTableIsKeptUnlessAReloadIsForced) {
    manager->Init(false);
    auto table = manager->ShiftcoreData;
    controller->SetData(
        R"({"shiftcore":{"shiftcore":[{"id":"Shiftcore","levels":[{}, {"level":"2"}]}]}})");

    EXPECT_EQ(manager->LoadAllShiftcore(false), table);
    manager->Init(true);
    EXPECT_EQ(manager->GetMaxShiftcoreLevel(), 2);
    // An empty level object reads with the record's defaults, a partial one with zeros.
    auto empty = manager->GetLevelData(1, "Shiftcore");
    auto partial = manager->GetLevelData(2, "Shiftcore");
    ASSERT_TRUE(empty && partial);
    EXPECT_FLOAT_EQ(empty->RechargingTime, 5.f);
    EXPECT_FLOAT_EQ(empty->TransformationTime, 20.f);
    EXPECT_FLOAT_EQ(empty->Randomness, 0.5f);
    EXPECT_EQ(partial->Level, 2);
    EXPECT_FLOAT_EQ(partial->TransformationTime, 0.f);
    EXPECT_FLOAT_EQ(partial->Randomness, 0.f);
}

TEST_F(ShiftcoreManagerTest, UnreadableOrMissingDataLeavesNoLevels) {
    manager->Init(false);
    for (const char* text :
         {R"({"shiftcore":{"shiftcore":[]}})", R"([1, 2])", R"({"shiftcore":"levels"})"}) {
        SCOPED_TRACE(text);
        controller->SetData(text);
        manager->Init(true);
        EXPECT_EQ(manager->GetLevelData(1, "Shiftcore"), nullptr);
        EXPECT_EQ(manager->GetMaxShiftcoreLevel(), -1);
    }
    platform::Object::DestroyImmediate(data->gameObject());
    manager->Init(true);
    EXPECT_EQ(manager->GetMaxShiftcoreLevel(), -1);
}

}  // namespace
}  // namespace Vorta
