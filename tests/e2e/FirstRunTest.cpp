#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColdStart.h"
#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {
namespace {

VortaProcess PlayProcess(const platform::TempDataFolder& folder, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--data-dir", folder.Path().string(), "--summary"};
    args.insert(args.end(), extra.begin(), extra.end());
    VortaProcess run = VortaProcess::Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
}

nlohmann::json Play(const platform::TempDataFolder& folder, std::vector<std::string> extra) {
    return nlohmann::json::parse(PlayProcess(folder, std::move(extra)).out);
}

// The preferences of a player who accepted the publisher's agreement and has not played yet.
void StoreAcceptedAgreement(const platform::TempDataFolder& folder) {
    std::ofstream(folder.Path() / "prefs.json")
        << R"({"float": {}, "int": {"AgreementAccepted": 1}, "string": {}})";
}

std::string TopPopUp(const nlohmann::json& summary) {
    return summary["popups"].empty() ? "" : summary["popups"].back().get<std::string>();
}

std::vector<std::string> FirstRunExample() {
    return {"--seconds",     "75",
            "--input",       std::string(VORTA_EXAMPLES) + "/first-run.txt",
            "--until-popup", "LevelCompleted"};
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

double StoredCoins(const nlohmann::json& summary) {
    const auto player = nlohmann::json::parse(summary["player"].get<std::string>(), nullptr, false);
    return player.is_object() ? std::stod(player["player"]["s_coins"].get<std::string>()) : -1.0;
}

// The packaged first-run example: a new player passes the story into the first level and
// the scripted swipes carry the hero past every obstacle to the finish.
TEST(FirstRun, TheExamplePlaysTheFirstLevelToItsFinish) {
    platform::TempDataFolder folder;
    auto summary = Play(folder, FirstRunExample());
    EXPECT_EQ(summary["level"], "LVL_0001");
    EXPECT_EQ(TopPopUp(summary), "LevelCompleted") << summary.dump();
    EXPECT_GT(summary["coins_run"].get<double>(), 0.0);
    EXPECT_GT(summary["meters"].get<double>(), 0.0);

    // The same start, data and input play the same run.
    platform::TempDataFolder again;
    EXPECT_EQ(Play(again, FirstRunExample()), summary);
}

// Without input the hero runs into the first obstacle that is not cleared by itself, or stands
// at a tutorial that waits for its gesture: the run must end in a state the game can stand on,
// never a crash or a half-made one. A new player without input stays at the agreement.
TEST(FirstRun, ARunWithoutInputEndsDeadFinishedOrWaitingOnATutorial) {
    platform::TempDataFolder newPlayer;
    const auto waiting = Play(newPlayer, {"--seconds", "30"});
    EXPECT_EQ(waiting["scene"], 0) << waiting.dump();
    EXPECT_EQ(waiting["level"], "");

    platform::TempDataFolder folder;
    StoreAcceptedAgreement(folder);
    auto summary = Play(folder, {"--seconds", AfterStartUp(30)});
    EXPECT_EQ(summary["level"], "LVL_0001");
    const std::string top = TopPopUp(summary);
    // The hero's hurt states: Die (18) and LoseLife (20).
    const bool hurt = summary["hero_state"] == 18 || summary["hero_state"] == 20;
    const bool dead = hurt || top == "Continue" || top == "LevelFailed";
    EXPECT_TRUE(dead || top == "LevelCompleted" || top == "Tutorial") << summary.dump();
}

// The stored record outlives the process: the second start's coins add to the first's, and,
// with no level result recorded before the level-complete screen, it again passes the story
// into the first level.
TEST(FirstRun, ASecondStartOnTheSameDataKeepsThePlayerRecord) {
    platform::TempDataFolder folder;
    const auto first = Play(folder, FirstRunExample());
    // The agreement accepted, the example's click finds no button and the run goes on.
    const VortaProcess secondRun = PlayProcess(folder, FirstRunExample());
    EXPECT_EQ(Count(secondRun.err, "no button named AcceptButton"), 1) << secondRun.err;
    const auto second = nlohmann::json::parse(secondRun.out);
    EXPECT_EQ(second["level"], "LVL_0001");
    EXPECT_EQ(TopPopUp(second), "LevelCompleted");
    EXPECT_DOUBLE_EQ(StoredCoins(second), StoredCoins(first) + second["coins_run"].get<double>());
}

// The stored record's entry for a level, wherever the record nests it; null when it has none.
nlohmann::json StoredLevel(const nlohmann::json& summary, const std::string& levelId) {
    nlohmann::json found;
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        if (node.is_object() && node.value("id", nlohmann::json()) == levelId) found = node;
        if (node.is_structured())
            for (const auto& child : node) find(child);
    };
    find(nlohmann::json::parse(summary["player"].get<std::string>(), nullptr, false));
    return found;
}

// The first run, then the level complete window's next button: the level is recorded with its
// stars, and, without the daily challenge (it waits for a later level), the first level's finish
// action takes the chain through its story on to the second level. The next start finds a
// player who has played.
TEST(FirstRun, TheNextButtonRecordsTheFirstLevelAndItsFinishActionStartsTheSecond) {
    std::ifstream example(std::string(VORTA_EXAMPLES) + "/first-run.txt");
    std::stringstream script;
    script << example.rdbuf() << "63 click LevelCompletedNextButton\n";
    const auto played = [&script](const platform::TempDataFolder& folder, const char* seconds) {
        const auto input = folder.Path() / "input.txt";
        std::ofstream(input) << script.str();
        return Play(folder, {"--seconds", seconds, "--input", input.string()});
    };
    // The story scene plays the comic of the way out of the forest first.
    const auto story = played(platform::TempDataFolder(), "70");
    EXPECT_EQ(story["scene"], 4) << story.dump();
    EXPECT_EQ(story["game_mode"], 5) << story.dump();

    platform::TempDataFolder folder;
    const auto summary = played(folder, "85");
    EXPECT_EQ(summary["scene"], 3) << summary.dump();
    const auto level = StoredLevel(summary, "LVL_0001");
    ASSERT_TRUE(level.is_object()) << summary.dump();
    const auto unlocked = level["unlockedstars"];
    ASSERT_TRUE(unlocked.is_array()) << level.dump();
    EXPECT_EQ(unlocked.size(), 3u) << level.dump();
    // The record keeps its values as texts. The run meets both objectives (424 m of 350, 22
    // coins of 20), and the third star comes with them.
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "True"), 3) << level.dump();
    EXPECT_EQ(level["stars"], "3") << level.dump();
    EXPECT_EQ(summary["level"], "LVL_0002") << summary.dump();
    EXPECT_EQ(Count(summary["popups"].dump(), "LevelCompleted"), 0) << summary.dump();

    const auto second = Play(folder, {"--seconds", AfterStartUp(10)});
    EXPECT_EQ(second["game_mode"], 2) << second.dump();
}

// A preferences file that is not readable is put aside: the game starts from the previous good
// copy when there is one, else as a new player, and plays on.
TEST(FirstRun, ACorruptPreferencesFileStartsFromThePreviousCopyOrAsANewPlayer) {
    for (const bool playedBefore : {true, false}) {
        SCOPED_TRACE(playedBefore);
        platform::TempDataFolder folder;
        double before = 100.0;  // the packaged seed's coins
        if (playedBefore) before = StoredCoins(Play(folder, FirstRunExample()));
        std::ofstream(folder.Path() / "prefs.json") << "garbage{";
        const auto summary = Play(folder, FirstRunExample());
        EXPECT_EQ(TopPopUp(summary), "LevelCompleted");
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.json.corrupt-1"));
        const double coins = StoredCoins(summary);
        EXPECT_GE(coins, 100.0 + summary["coins_run"].get<double>());
        EXPECT_LE(coins, before + summary["coins_run"].get<double>());
    }
}

}  // namespace
}  // namespace vorta_e2e
