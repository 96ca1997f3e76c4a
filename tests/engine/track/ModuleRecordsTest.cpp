/*
 * Checks how the stored track records are parsed, written and matched. A JSON string goes into
 * Deserialize, and the tests inspect the record or compare its text after another round trip.
 * Matching is table-driven: one record acts as the filter and is asked whether it accepts another.
 * Much of the detail concerns input that is missing or of the wrong type, because the record types
 * differ in whether that gives zero, a default, an empty value or null.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/ModuleAnchorPoint.h"
#include "PlexaRunnerEngine/track/ModuleFilterData.h"
#include "PlexaRunnerEngine/track/ModuleListData.h"
#include "PlexaRunnerEngine/track/ModuleObjectListData.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

std::shared_ptr<ModuleSettingData> Setting(const std::string& json) {
    return ModuleSettingData().Deserialize(std::string(json));
}

std::shared_ptr<ModuleObjectSetting> ObjectSetting(const std::string& json) {
    return ModuleObjectSetting().Deserialize(std::string(json));
}

// A limit of -1 makes no demand. The limits are spelled out because a key missing from a stored
// setting reads as 0, which is a real limit. The transition switch has no such neutral value:
// "False" turns transition modules away.
constexpr const char* kUnsetFilter =
    R"({"max_vel":"-1","min_vel":"-1","max_lvl":"-1","min_lvl":"-1","max_dif":"-1","min_dif":"-1",
        "lane_init":"-1","lane_final":"-1","mod_length":"-1","is_transition":"False"})";

// MatchWith is called on the filter with the module as its argument, and the two sides are not
// interchangeable. The strings are parsed by the test that uses the case, so the struct serves
// both kinds of setting.
struct MatchCase {
    const char* name;
    const char* filter;
    const char* module;
    bool matches;
};

TEST(ModuleSettingData, MatchesModulesByRangesLanesLengthTransitionAndEnvironment) {
    const std::string unset = kUnsetFilter;
    // A minimum is held against the module's maximum: a filter minimum of 2 accepts 0 to 5, since
    // 5 reaches it, and refuses 0 to 1. The filter without a length reads it as 0 and so refuses a
    // module of 60. For environments one shared name is enough, E here, but a module that lists
    // none is refused.
    const MatchCase cases[] = {
        {"unset filter, plain module", kUnsetFilter,
         R"({"min_dif":"1","max_dif":"4","mod_length":"60","lane_init":"3","lane_final":"3"})",
         true},
        {"unset filter, transition module", kUnsetFilter, R"({"is_transition":"True"})", false},
        {"min difficulty inside", R"({"min_dif":"2","max_dif":"-1","mod_length":"-1"})",
         R"({"min_dif":"0","max_dif":"5"})", true},
        {"min difficulty above", R"({"min_dif":"2","max_dif":"-1","mod_length":"-1"})",
         R"({"min_dif":"0","max_dif":"1"})", false},
        {"filter without length", R"({"max_dif":"-1","min_dif":"-1"})", R"({"mod_length":"60"})",
         false},
        {"fewer lanes than the module ends with", R"({"lane_init":"2","mod_length":"-1"})",
         R"({"lane_final":"3"})", false},
        {"environment shared", R"({"mod_length":"-1","envs":["E"]})", R"({"envs":["F","E"]})",
         true},
        {"module without environments", R"({"mod_length":"-1","envs":["E"]})", R"({})", false},
    };
    for (const MatchCase& c : cases) {
        auto filter = Setting(c.filter);
        // The bare {} is replaced by a record with a single zero length, which gives the parser a
        // key to read while the module still has no environments.
        auto module = Setting(std::string(c.module) == "{}" ? R"({"mod_length":"0"})" : c.module);
        ASSERT_TRUE(filter && module) << c.name;
        EXPECT_EQ(filter->MatchWith(module.get()), c.matches) << c.name;
    }
    EXPECT_FALSE(Setting(unset)->MatchWith(nullptr));
}

TEST(ModuleSettingData, MissingKeysReadZeroAndEveryKeyIsWritten) {
    // The bare 3 among the environments is skipped and the valid name kept. A list that is missing
    // altogether stays without a value, which is different from an empty one.
    auto setting = Setting(R"({"envs":["Forest", 3]})");
    EXPECT_EQ(setting->MaxVelocity, 0.f);
    EXPECT_EQ(setting->InitialLaneCount, 0);
    EXPECT_FALSE(setting->FixedRespawnModules.has_value());
    EXPECT_EQ(*setting->Environments, std::vector<std::string>{"Forest"});
    // A newly made record has -1 for its limits, unlike one read from text with those keys
    // missing, where they become 0. Its length defaults to 0, and lists that were never set are
    // not written.
    EXPECT_EQ(ModuleSettingData().Serialize(),
              R"({"max_vel":"-1","min_vel":"-1","max_lvl":"-1","min_lvl":"-1","max_dif":"-1",)"
              R"("min_dif":"-1","lane_init":"-1","lane_final":"-1","mod_length":"0",)"
              R"("is_transition":"False","respawn":"False"})");
}

TEST(ModuleFilterData, SwitchesReadFalseWhenNotStoredAndBranchesNest) {
    // The outer "module_filter" tag is accepted and unwrapped. Elements of the wrong type, the 1
    // among the modules and the 7 among the branches, are dropped without rejecting the rest.
    auto read = ModuleFilterData().Deserialize(std::string(
        R"({"module_filter":{"reps":"3","fixed_modules":["A",1,"B"],
            "alt_paths":[{"reps":"1","fixed_modules":["P"]},7]}})"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->OnlyOneFixedModule);
    EXPECT_FALSE(read->RandomFixedModules);
    EXPECT_EQ(read->Repetitions, 3);
    EXPECT_EQ(read->FixedModulesList, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(read->AlternativePaths.size(), 1u);
    EXPECT_EQ(read->AlternativePaths[0]->FixedModulesList, std::vector<std::string>{"P"});
    ASSERT_TRUE(read->ModuleSetting) << "a filter without a setting keeps a default one";

    ModuleFilterData made;
    // The switches start out true in a new record but read as false when their keys are missing,
    // so leaving them out of stored text is not the same as keeping the default.
    EXPECT_TRUE(made.OnlyOneFixedModule);
    EXPECT_TRUE(made.RandomFixedModules);
    // Reading the written text and writing it again must give the same text, nested branch
    // included.
    auto again = ModuleFilterData().Deserialize(read->Serialize());
    EXPECT_EQ(again->Serialize(), read->Serialize());
}

TEST(ModuleFilterData, ARepetitionCountAboveTheBoundIsReportedAndReadAsOne) {
    platform::testing::TestWorld world;
    struct Case {
        const char* reps;
        int read;
    };
    // The bound itself is allowed: 10000 is kept and 10001 becomes 1. There is no lower bound, so
    // a large negative count passes through unchanged and unreported.
    const Case cases[] = {
        {"10000", ModuleFilterData::kMaxRepetitions},
        {"10001", 1},
        {"10000000", 1},
        {"-10000000", -10000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reps);
        // The log keeps growing from case to case, so reports are counted as a difference from
        // this value.
        const int reported = world.log().Count("[ModuleFilterData]");
        auto read =
            ModuleFilterData().Deserialize(std::string(R"({"reps":")") + c.reps +
                                           R"(","alt_paths":[{"reps":")" + c.reps + R"("}]})");
        ASSERT_TRUE(read && read->AlternativePaths.size() == 1);
        EXPECT_EQ(read->Repetitions, c.read);
        EXPECT_EQ(read->AlternativePaths[0]->Repetitions, c.read) << "a branch is a region too";
        // The same count is stored on the region and on its branch, so a refused one is reported
        // twice. A result of 1 marks refusal reliably because no case stores 1 itself.
        const int expected = c.read == 1 ? 2 : 0;
        EXPECT_EQ(world.log().Count("[ModuleFilterData]") - reported, expected);
    }
    EXPECT_TRUE(world.log().Contains(
        "[ModuleFilterData] A region repeats 10000000 times, more than the 10000 allowed: it is "
        "used once"));
}

TEST(ModuleAnchorPoint, RoundTripsAndReadsAQuotedFlagAsLeft) {
    ModuleAnchorPoint anchor;
    anchor.AnchorPointLane = 1;
    anchor.IsLeftAnchor = false;
    // The flag is written as a bare false while the numbers are quoted. The z of -1 is the value
    // of an anchor that has not been placed yet.
    EXPECT_EQ(anchor.Serialize(), R"({"idx":"0","lane":"1","y":"0","z":"-1","left":false})");
    EXPECT_FALSE(ModuleAnchorPoint().Deserialize(anchor.Serialize())->IsLeftAnchor);
    // The quoted text is not taken as false here, unlike the switches of the filter and setting
    // records, which are stored in quotes.
    EXPECT_TRUE(ModuleAnchorPoint().Deserialize(std::string(R"({"left":"False"})"))->IsLeftAnchor);
}

TEST(ModuleAnchorPoint, TheEndOfTheModuleBecomesItsWholeLength) {
    platform::testing::TestWorld world;
    ModuleData module;
    module.Setting->ModuleLength = 60.9f;
    ModuleAnchorPoint anchor;
    anchor.AnchorPointLane = 2;
    anchor.AnchorPointY = 1;
    // The z is still -1, so it is resolved to the module's length with the fraction cut off: 60.9
    // gives 60. Lane 2 gives x = 6, and y is taken as it is.
    EXPECT_EQ(anchor.GetAnchorPosition(&module), platform::Vector3(6.f, 1.f, 60.f));
    // The first call stored its result in the anchor, so the shorter module no longer matters. An
    // anchor used for a second module therefore keeps the end of the first.
    module.Setting->ModuleLength = 30.f;
    EXPECT_EQ(anchor.GetAnchorPosition(&module).z, 60.f) << "the anchor keeps its resolved z";
}

TEST(ModuleListData, ALaterEntryReplacesAnEarlierOneInItsPlace) {
    // Of the four entries, the one with a numeric id is dropped and the second A overwrites the
    // first. That leaves A, still in front but with path q, and B.
    auto list = ModuleListData().Deserialize(std::string(
        R"({"modules":{"modules":[{"id":"A","path":"p"},{"id":"B"},{"id":7},{"id":"A","path":"q"}]}})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Modules.size(), 2u);
    EXPECT_EQ(list->Modules.begin()->first, "A");
    EXPECT_EQ(list->Modules.Find("A")->PrefabPath, "q");
    // An empty list reads as null and not as an empty record, so callers must check before using
    // the result.
    EXPECT_EQ(ModuleListData().Deserialize(std::string(R"({"modules":{"modules":[]}})")), nullptr);
}

TEST(ModuleObjectSetting, BareNumbersReadZeroAndAbsentKeysKeepTheirDefault) {
    // A bare 3 reads as 0, not as 3 and not as the -1 an absent key leaves. A height stored as
    // true comes out as 3, and the switch ignores letter case.
    auto setting =
        ObjectSetting(R"({"min_lvl":3,"max_lvl":"7","wall_run_height":true,"wall_run":"tRuE"})");
    EXPECT_EQ(setting->MinLevel, 0);
    EXPECT_EQ(setting->MaxLevel, 7);
    EXPECT_EQ(setting->MinDifficulty, -1);
    EXPECT_EQ(setting->WallRunHeigth, 3.f);
    EXPECT_TRUE(setting->IsWallRunEnabled);
    ASSERT_TRUE(setting->Environment) << "no \"env\" keeps the record with an empty id";
    // An "env" that is present but empty clears the record to null, whereas a missing key keeps
    // one with an empty id. The matching cases below depend on this difference.
    EXPECT_EQ(ObjectSetting(R"({"env":{}})")->Environment, nullptr);
}

TEST(ModuleObjectSetting, MatchesByKindWindowsSizeAndEnvironment) {
    const char* wanted = R"({"type":"4","min_dif":"1","max_dif":"3","env":{"id":"Forest"}})";
    // Difficulty windows need only touch: 1 to 3 and 3 to 5 share 3, while 4 to 6 starts too late.
    // An empty "env" reads as null and matches any wanted environment, but a missing key leaves an
    // empty id, which is not "Forest". A filter minimum speed of 2 refuses a module with no
    // maximum set, and a size must be equal.
    const MatchCase cases[] = {
        {"same window", wanted, R"({"type":"4","min_dif":"1","max_dif":"3","env":{"id":"Forest"}})",
         true},
        {"overlapping window", wanted, R"({"min_dif":"3","max_dif":"5","env":{"id":"Forest"}})",
         true},
        {"window beyond", wanted, R"({"min_dif":"4","max_dif":"6","env":{"id":"Forest"}})", false},
        {"other kind", wanted, R"({"type":"0","env":{"id":"Forest"}})", false},
        {"no environment key", wanted, R"({"type":"4"})", false},
        {"empty environment", wanted, R"({"type":"4","env":{}})", true},
        {"other environment", wanted, R"({"env":{"id":"City"}})", false},
        {"min speed against no max", R"({"min_vel":"2"})", R"({"min_vel":"1"})", false},
        {"max speed only", R"({"max_vel":"3","min_vel":"2"})", R"({"max_vel":"5"})", true},
        {"size differs", R"({"min_height":"2"})", R"({"min_height":"3"})", false},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(ObjectSetting(c.filter)->MatchWith(ObjectSetting(c.module).get()), c.matches)
            << c.name;
}

TEST(ModuleObjectListData, KeepsFirstInsertionOrderAndSkipsEmptyElements) {
    auto list = ModuleObjectListData().Deserialize(std::string(
        R"({"module_objects":{"module_objects":[{"id":"Z"},{},{"id":"A"},{"id":"Z","path":"z2"}]}})"));
    ASSERT_TRUE(list);
    std::vector<std::string> order;
    // Order follows first insertion, not the key: Z stays ahead of A, and its second entry updates
    // the path without moving it. The empty element adds nothing.
    for (const auto& [id, record] : list->ModuleObjects) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"Z", "A"}));
    EXPECT_EQ(list->ModuleObjects.Find("Z")->PrefabPath, "z2");
    // An entry stored without a setting has a null one, so it must be checked before use.
    EXPECT_EQ(list->ModuleObjects.Find("A")->Setting, nullptr);
}

TEST(LevelListData, ReadsSettingsRegionsAndConditionsAsStored) {
    auto list = LevelListData().Deserialize(std::string(R"({"levels":{"levels":[
        {"id":"LVL_0001","ch":"1"},
        {"id":"LVL_0002","lvl_setting":{"env":"Forest","win_conds":[]}},
        {"id":"LVL_0003","lvl_setting":{"regions":[{"reps":"1","fixed_modules":["A"]}],"music":"M"}},
        {"id":"LVL_0001","ch":"2"}]}})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Levels.size(), 3u);
    // LVL_0001 is stored twice; the later entry, with chapter 2, takes the place of the first at
    // the front, leaving three levels out of four entries.
    EXPECT_EQ(list->Levels.begin()->second->Chapter, 2);
    EXPECT_EQ(list->Levels.Find("LVL_0001")->Setting, nullptr);
    auto second = list->Levels.Find("LVL_0002")->Setting;
    // A stored empty list has a value and is empty, while the lists that were not stored have no
    // value. Code reading these fields has to test for a value before looking inside.
    EXPECT_TRUE(second->WinConditions && second->WinConditions->empty());
    EXPECT_FALSE(second->Regions.has_value());
    EXPECT_FALSE(second->LoseConditions.has_value());
    auto third = list->Levels.Find("LVL_0003")->Setting;
    ASSERT_EQ(third->Regions->size(), 1u);
    EXPECT_EQ(third->LevelMusicID, "M");
    // An empty condition list is not written, so it reads back as none.
    auto rewritten = LevelSettingData().Deserialize(second->Serialize());
    EXPECT_FALSE(rewritten->WinConditions.has_value());
}

}  // namespace
}  // namespace PlexaRunnerEngine
