#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {
namespace {

using nlohmann::json;

// After the first run's last swipe, with its distance objective met, and before its finish.
constexpr char kBack[] = "58 back\n";
constexpr char kContinue[] = "59 click PauseContinueButton\n";

// The first-run example with `extra` lines after it, run to `untilPopUp`.
json PlayFirstRunWith(const platform::TempDataFolder& folder, const std::string& extra,
                      const std::string& untilPopUp) {
    std::ifstream example(std::string(VORTA_EXAMPLES) + "/first-run.txt");
    std::stringstream script;
    script << example.rdbuf() << extra;
    const auto input = folder.Path() / "input.txt";
    std::ofstream(input) << script.str();
    const VortaProcess run =
        VortaProcess::Run({"--data-dir", folder.Path().string(), "--summary", "--input",
                           input.string(), "--seconds", "120", "--until-popup", untilPopUp});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

std::string TopPopUp(const json& summary) {
    return summary["popups"].empty() ? "" : summary["popups"].back().get<std::string>();
}

// The back key mid-run opens the pause pop-up over the first level and the run waits on it.
TEST(PauseRun, TheBackKeyMidRunStopsOnThePausePopUp) {
    platform::TempDataFolder folder;
    const json summary = PlayFirstRunWith(folder, kBack, "Pause");
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["level"], "LVL_0001");
    EXPECT_EQ(TopPopUp(summary), "Pause") << summary.dump();
    EXPECT_LT(summary["game_seconds"].get<double>(), 59.0) << summary.dump();
}

// Continuing from the pause by its button, the run goes on to the finish as it would have
// without the pause: the same distance and coins, only later.
TEST(PauseRun, ContinuingByClickReachesTheFinishAsWithoutThePause) {
    platform::TempDataFolder plain, paused;
    const json expected = PlayFirstRunWith(plain, "", "LevelCompleted");
    const json summary = PlayFirstRunWith(paused, std::string(kBack) + kContinue, "LevelCompleted");
    ASSERT_TRUE(summary.is_object() && expected.is_object());
    EXPECT_EQ(TopPopUp(summary), "LevelCompleted") << summary.dump();
    EXPECT_EQ(summary["meters"], expected["meters"]);
    EXPECT_EQ(summary["coins_run"], expected["coins_run"]);
    EXPECT_GT(summary["game_seconds"].get<double>(), expected["game_seconds"].get<double>() + 1.0);
}

}  // namespace
}  // namespace vorta_e2e
