#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReturningPlayer.h"
#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {
namespace {

using nlohmann::json;

// A player with the first two levels recorded starts "LVL_0003" from the menu's run button and
// plays it to its finish. The default seed deals 0106 twice after the tutorial module, then
// the transition and the level's fixed 0107, 0106, 0102, 0101, 0130. Times are game seconds
// from the cold start.
constexpr char kPlayTheThirdLevel[] =
    "14 click MainMenuRunButton\n"
    // M_Forest_Tutorial_0003 asks for a swipe left, then a swipe right.
    "19.45 swipe_left\n"
    "19.95 swipe_right\n"
    // The branches of the two 0106 modules, at 104 and 134 m.
    "26.7 swipe_down\n"
    "29.2 swipe_down\n"
    // 0107's log at 240 m, 0106's branch at 270 m, 0102's log at 305 m.
    "38.1 swipe_up\n"
    "40.7 swipe_down\n"
    "43.5 swipe_up\n";

// After the finish (57.4 s): the next button, the chest the run won, the experience screen's
// next button and the next level's start button.
constexpr char kFollowTheChain[] =
    "58 click LevelCompletedNextButton\n"
    "59 click RewardChestButton\n"
    "60.5 click RewardItemButton\n"
    "62 click LevelCompleteExperienceNextButton\n"
    "63 click LevelInfoStartButton\n";

std::string TopPopUp(const json& summary) {
    return summary["popups"].empty() ? "" : summary["popups"].back().get<std::string>();
}

class LevelChain : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(RecordFirstLevel(folder));
        RecordSecondLevelAndSkipTheWalkthroughs();
    }

    // The second level recorded as the first is, and the menu's team and map walkthroughs
    // marked as shown.
    void RecordSecondLevelAndSkipTheWalkthroughs() {
        const auto file = folder.Path() / "prefs.json";
        std::ifstream in(file);
        json prefs = json::parse(in, nullptr, false);
        in.close();
        ASSERT_TRUE(prefs.is_object());
        json player = json::parse(prefs["string"].value("player", ""), nullptr, false);
        ASSERT_TRUE(player.is_object());
        json& levels = player["player"]["levels"];
        ASSERT_TRUE(levels.is_array() && !levels.empty());
        json second = levels.front();
        second["id"] = "LVL_0002";
        levels.push_back(second);
        prefs["string"]["player"] = player.dump();
        for (const char* key : {"Open_TeamSelection", "Team_Section_Tutorial", "Team_Configuration",
                                "Map_Section_Tutorial"})
            prefs["int"][key] = 1;
        std::ofstream(file) << prefs.dump();
    }

    VortaProcess Play(const std::string& script, const std::vector<std::string>& extra) {
        return PlayScript(folder, script, extra);
    }

    platform::TempDataFolder folder;
};

// Each run starts from the same saved data: the level is played to its finish, the chain's
// buttons bring up the next level's information, and its start button reloads the scene into
// a run of that level.
TEST_F(LevelChain, TheThirdLevelPlayedToItsEndLeadsByClicksIntoARunOfTheFourth) {
    const std::string prefs = [this] {
        std::ifstream in(folder.Path() / "prefs.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const auto restore = [&] { std::ofstream(folder.Path() / "prefs.json") << prefs; };

    const VortaProcess finished =
        Play(kPlayTheThirdLevel, {"--seconds", "70", "--until-popup", "LevelCompleted"});
    ASSERT_EQ(finished.exitCode, 0) << finished.err;
    const json end = json::parse(finished.out, nullptr, false);
    EXPECT_EQ(end["level"], "LVL_0003") << end.dump();
    EXPECT_EQ(TopPopUp(end), "LevelCompleted") << end.dump();

    restore();
    const std::string chain = std::string(kPlayTheThirdLevel) + kFollowTheChain;
    const VortaProcess info = Play(chain, {"--seconds", "70", "--until-popup", "LevelInfo"});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    const json shown = json::parse(info.out, nullptr, false);
    EXPECT_EQ(TopPopUp(shown), "LevelInfo") << shown.dump();
    EXPECT_EQ(shown["level"], "LVL_0004") << shown.dump();

    restore();
    const VortaProcess next = Play(chain, {"--seconds", "75"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    // Every click found its button and took it.
    EXPECT_EQ(next.err.find("[UiAutomation]"), std::string::npos) << next.err;
    const json run = json::parse(next.out, nullptr, false);
    EXPECT_EQ(run["scene"], 3) << run.dump();
    EXPECT_EQ(run["game_mode"], 3) << run.dump();
    EXPECT_EQ(run["level"], "LVL_0004") << run.dump();
    EXPECT_TRUE(run["popups"].empty()) << run.dump();
    // A new track: the hero runs again from its start, short of where the third level ended.
    EXPECT_GT(run["meters"].get<double>(), 0.0) << run.dump();
    EXPECT_LT(run["meters"].get<double>(), end["meters"].get<double>()) << run.dump();
    EXPECT_NE(run["player"].get<std::string>().find("\"LVL_0003\""), std::string::npos);
}

}  // namespace
}  // namespace vorta_e2e
