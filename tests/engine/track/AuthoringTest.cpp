/*
 * Takes stored JSON into records, from there into components, and back out into new records. The
 * check compares the text of the record written with that of the record read, not with the
 * literal, so spacing and key order in the literal do not matter. Where components hold something
 * different from the record, the test changes the record first.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/track/Level.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleSetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

// The region holds a branch that is itself a region, so reading and writing both have to handle
// nesting.
constexpr const char* kLevel = R"({"id":"LVL_0003","ch":"1","z":"2","lvl_setting":{"env":"Forest",
    "win_conds":[{"id":"W1","type":"0","qty":"500"}],"lose_conds":[{"id":"L1","type":"0","qty":"1"}],
    "regions":[{"reps":"2","fixed_modules":["A","B"],"only_one":"False","random_fixed":"True",
                "alt_paths":[{"reps":"1","fixed_modules":["P"],"only_one":"True","random_fixed":"False"}]}],
    "characters":["Pyrokin"],"music":"Forest_01"}})";

TEST(LevelAuthoring, ALevelReadIntoComponentsWritesBackTheSameRecord) {
    platform::testing::TestWorld world;
    platform::GameObject* root = world.Create("Level");
    auto* level = root->AddComponent<Level>();
    // The setting component is created and linked by hand before FromData is called, which then
    // fills it.
    level->Setting = world.Create("Setting", root)->AddComponent<LevelSetting>();

    auto read = LevelData().Deserialize(std::string(kLevel));
    level->FromData(read);
    ASSERT_EQ(level->Setting->Regions.size(), 1u);
    // The raw pointer is kept to tell, after the second reading, whether the same component is
    // still in use.
    ModuleFilter* region = level->Setting->Regions[0].Get();
    EXPECT_EQ(region->gameObject()->name(), "Region 0");
    EXPECT_EQ(level->Setting->WinConditions[0]->gameObject()->name(), "Win Condition 0");
    ASSERT_EQ(region->AlternativePaths.size(), 1u);
    EXPECT_EQ(region->AlternativePaths[0]->gameObject()->name(), "Alternative Path");
    EXPECT_EQ(region->AlternativePaths[0]->transform()->parent(), region->transform());

    // Region settings are not authored on the twins, so the written regions carry defaults.
    for (const auto& filter : *read->Setting->Regions) {
        filter->ModuleSetting = std::make_shared<ModuleSettingData>();
        for (const auto& path : filter->AlternativePaths)
            path->ModuleSetting = std::make_shared<ModuleSettingData>();
    }
    EXPECT_EQ(level->ToData()->Serialize(), read->Serialize());

    // Reading again refits the same components instead of making new ones.
    level->FromData(read);
    EXPECT_EQ(level->Setting->Regions[0].Get(), region);
    // A second reading must not append another branch to the one already there.
    EXPECT_EQ(region->AlternativePaths.size(), 1u);
}

TEST(ModuleAuthoring, SettingsAndTrackObjectConfigurationsRoundTrip) {
    platform::testing::TestWorld world;
    auto* setting = world.Create("Setting")->AddComponent<ModuleSetting>();
    auto record = ModuleSettingData().Deserialize(std::string(
        R"({"max_vel":"9","min_vel":"2","lane_init":"3","lane_final":"2","mod_length":"45","envs":["Forest"]})"));
    setting->FromData(record);
    // The stored text has no such list, so the record has none after reading. It is given an empty
    // list here to match the record the component produces.
    record->FixedRespawnModules = std::vector<std::string>{};
    EXPECT_EQ(setting->ToData()->Serialize(), record->Serialize());

    auto* config = world.Create("Rock")->AddComponent<ModuleObjectConfig>();
    auto entry = ModuleObjectData().Deserialize(std::string(
        R"({"id":"MO_Rock","path":"Forest/MO_Rock","mod_obj_setting":{"type":"4","env":{"id":"Forest"},"min_height":"3","blocking":"True"}})"));
    config->FromData(entry);
    EXPECT_EQ(config->ToData()->Serialize(), entry->Serialize());
    // This compares pointers, not contents: both records refer to one environment object, so a
    // change made through either is visible in the other.
    EXPECT_EQ(config->ToData()->Setting->Environment, entry->Setting->Environment)
        << "the environment record is shared";
}

}  // namespace
}  // namespace PlexaRunnerEngine
