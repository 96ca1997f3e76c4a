#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {
namespace {

nlohmann::json Play(const platform::TempDataFolder& folder, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--data-dir", folder.Path().string(), "--summary"};
    args.insert(args.end(), extra.begin(), extra.end());
    VortaProcess run = VortaProcess::Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

std::string TopPopUp(const nlohmann::json& summary) {
    return summary["popups"].empty() ? "" : summary["popups"].back().get<std::string>();
}

// The packaged first-run example: a new player passes the story into the first level and
// the scripted swipes carry the hero past every obstacle to the finish.
TEST(FirstRun, TheExamplePlaysTheFirstLevelToItsFinish) {
    platform::TempDataFolder folder;
    auto summary = Play(folder, {"--seconds", "60", "--input", std::string(VORTA_EXAMPLES) + "/first-run.txt",
                                 "--until-popup", "LevelCompleted"});
    EXPECT_EQ(summary["level"], "LVL_0001");
    EXPECT_EQ(TopPopUp(summary), "LevelCompleted") << summary.dump();
    EXPECT_GT(summary["coins_run"].get<double>(), 0.0);
    EXPECT_GT(summary["meters"].get<double>(), 0.0);
}

// Without input the hero runs into the first obstacle that is not cleared by itself: the run
// must end in a state the game can stand on, never a crash or a half-made one.
TEST(FirstRun, ARunWithoutInputEndsDeadOrFinished) {
    platform::TempDataFolder folder;
    auto summary = Play(folder, {"--seconds", "30"});
    EXPECT_EQ(summary["level"], "LVL_0001");
    const std::string top = TopPopUp(summary);
    // The hero's hurt states: Die (18) and LoseLife (20).
    const bool hurt = summary["hero_state"] == 18 || summary["hero_state"] == 20;
    const bool dead = hurt || top == "Continue" || top == "LevelFailed";
    EXPECT_TRUE(dead || top == "LevelCompleted") << summary.dump();
}

}  // namespace
}  // namespace vorta_e2e
