#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReturningPlayer.h"
#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {
namespace {

std::string At(double seconds, const std::string& event) {
    std::ostringstream line;
    line << seconds << ' ' << event << '\n';
    return line.str();
}

// A player with "LVL_0001" recorded comes back to the main menu; the script's lines follow.
class ReturningToTheMenu : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(RecordFirstLevel(folder)); }

    VortaProcess Play(const std::string& script, const std::vector<std::string>& extra) {
        return PlayScript(folder, script, extra);
    }

    platform::TempDataFolder folder;
};

// The back key passes the walkthrough the menu offers this player; the exit pop-up it opens
// as well goes with a second back, and the run button starts the next level in place.
TEST_F(ReturningToTheMenu, StartsInTheMenuAndTheRunButtonStartsTheNextLevelInPlace) {
    const auto idle = nlohmann::json::parse(Play("", {"--seconds", "16"}).out, nullptr, false);
    EXPECT_EQ(idle["game_mode"], 2) << idle.dump();
    EXPECT_EQ(idle["level"], "") << idle.dump();

    const auto run = Play(At(kMenuOpen, "back") + At(kMenuOpen + 0.5, "back") +
                              At(kMenuOpen + 1, "click MainMenuRunButton"),
                          {"--seconds", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("MainMenuRunButton"), std::string::npos) << run.err;
    const auto summary = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_EQ(summary["scene"], 3) << summary.dump();
    EXPECT_EQ(summary["game_mode"], 3) << summary.dump();
    EXPECT_EQ(summary["level"], "LVL_0002") << summary.dump();
}

// The back key in the menu stops on the exit pop-up; its exit button ends the game after that
// frame, with the record flushed.
TEST_F(ReturningToTheMenu, TheBackKeyOffersTheExitAndItsButtonEndsTheGame) {
    SkipMenuWalkthrough(folder);
    const auto stop = Play(At(kMenuOpen, "back"), {"--seconds", "20", "--until-popup", "ExitGame"});
    ASSERT_EQ(stop.exitCode, 0) << stop.err;
    const auto stopped = nlohmann::json::parse(stop.out, nullptr, false);
    ASSERT_FALSE(stopped["popups"].empty()) << stopped.dump();
    EXPECT_EQ(stopped["popups"].back(), "ExitGame") << stopped.dump();
    EXPECT_LT(stopped["game_seconds"].get<double>(), kMenuOpen + 0.1) << stopped.dump();

    const auto exit = Play(At(kMenuOpen, "back") + At(kMenuOpen + 0.5, "click ExitGameButton"),
                           {"--seconds", "20"});
    ASSERT_EQ(exit.exitCode, 0) << exit.err;
    const auto ended = nlohmann::json::parse(exit.out, nullptr, false);
    EXPECT_LT(ended["game_seconds"].get<double>(), kMenuOpen + 0.6) << ended.dump();
    EXPECT_EQ(ended["game_mode"], 2) << ended.dump();
    std::ifstream prefs(folder.Path() / "prefs.json");
    const auto stored = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    const auto player = nlohmann::json::parse(stored["string"].value("player", ""), nullptr, false);
    EXPECT_TRUE(player.is_object()) << "the record is unreadable";
}

}  // namespace
}  // namespace vorta_e2e
