/*
 * Starts the vorta program with chosen command lines and judges it by its exit code, standard
 * output and error text. The tests expect 2 for a bad option or script, 1 for resources that give
 * no scene to play, and 0 for help and for runs that play on. The failing inputs stand in tables
 * that one loop walks, so a new case is a new row. Tests that write data use temporary folders, so
 * they do not depend on each other or on their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {
namespace {

// One command line that must be refused, with the text its error must hold.
struct BadRun {
    std::vector<std::string> args;
    // A part of the error line, not the whole: a row may give just the option's name or the full
    // wording.
    std::string message;
};

TEST(Vorta, BadOptionsAndScriptsExitNonZeroWithOneLine) {
    platform::TempDataFolder folder;
    // Writes a script and returns its path for use as an argument. The unnamed stream closes at
    // the end of its statement, so the text is on disk before the path is handed out. Names differ
    // from row to row because the files are all written while the table is built, before the first
    // run.
    auto script = [&](const std::string& name, const std::string& text) {
        auto path = folder.Path() / name;
        std::ofstream(path) << text;
        return path.string();
    };
    const std::vector<BadRun> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds: expected game seconds from 0 to 86400, got \"nan\""},
        {{"--seconds", "NaN"}, "--seconds: expected game seconds from 0 to 86400, got \"NaN\""},
        {{"--seconds", "-1"}, "--seconds: expected game seconds from 0 to 86400, got \"-1\""},
        {{"--seconds", "86401"}, "--seconds: expected game seconds from 0 to 86400"},
        {{"--seconds", "1e400"}, "--seconds: expected game seconds from 0 to 86400"},
        {{"--data-dir", ""}, "--data-dir: expected a folder, got an empty name"},
        {{"--input", "/no/such/script.txt"}, "/no/such/script.txt"},
        {{"--input", "/dev/zero"}, "/dev/zero: longer than 16777216 bytes"},
        {{"--clock", "yesterday"}, "--clock"},
        {{"--until-popup", "Nowhere"}, "--until-popup: not a pop-up type: Nowhere"},
        {{"--input", script("time.txt", "x swipe_left\n")}, "line 1"},
        {{"--input", script("nan.txt", "0 swipe_left\nNaN swipe_up\n")},
         "line 2: expected a time in seconds, got \"NaN\""},
        {{"--input", script("event.txt", "0 swipe_left\n\n# note\n1.5 jump\n")},
         "line 4: unknown event \"jump\""},
        {{"--input", script("tap.txt", "1 tap 10\n")}, "line 1: tap takes X and Y"},
        {{"--input", script("far.txt", "1 tap Infinity 10\n")},
         "line 1: X and Y must be finite numbers"},
        {{"--input", script("key.txt", "1 key\n")}, "line 1: key takes one name"},
        {{"--input", script("drag.txt", "1 drag 1 2 3\n")},
         "line 1: drag takes X Y TO_X TO_Y in pixels"},
        {{"--fixed-step"}, "--fixed-step needs --window"},
        {{"--window-size", "540x960"}, "--window-size needs --window"},
        {{"--screenshot", "shot.png"}, "--screenshot needs --window"},
        {{"--screenshot-at", "3"}, "--screenshot-at needs --window"},
        {{"--window", "--window-size", "wide"}, "--window-size: expected WIDTHxHEIGHT"},
        {{"--window", "--window-size", "0x960"}, "each from 1 to 16384, got \"0x960\""},
        {{"--window", "--window-size", "540x99999"}, "--window-size: expected WIDTHxHEIGHT"},
        {{"--window", "--screenshot-at", "3"}, "--screenshot-at needs --screenshot"},
        {{"--window", "--screenshot", "s.png", "--screenshot-at", "nan"},
         "--screenshot-at: expected game seconds from 0 to 86400, got \"nan\""},
        {{"--window", "--screenshot", "s.png", "--screenshot-at", "-2"},
         "--screenshot-at: expected game seconds from 0 to 86400"},
    };
    for (const auto& c : cases) {
        // A copy to extend; the row itself stays as written for the trace below.
        auto args = c.args;
        auto given = [&](const char* option) {
            return std::find(args.begin(), args.end(), option) != args.end();
        };
        // The defaults fill in just what the row leaves out, so an option under test is not given
        // twice. They keep the run in the temporary folder and short, should a bad option be
        // accepted after all.
        if (!given("--data-dir")) args.insert(args.end(), {"--data-dir", folder.Path().string()});
        if (!given("--seconds")) args.insert(args.end(), {"--seconds", "0.1"});
        VortaProcess run = VortaProcess::Run(args);
        // Names the failing row by its first two arguments; a row such as --bogus has one, hence
        // the size check.
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Exactly one line break: the message is ended, and no usage text or second error follows
        // it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// A resources folder with nothing playable in it, and the reason the program must give.
struct BrokenResources {
    const char* name;
    // Files of the resources folder: path and text.
    std::vector<std::pair<std::string, std::string>> files;
    // What follows the program's name and the folder's path in the error.
    std::string message;
};

// Nothing to play is an error of its own, not a run of empty frames.
TEST(Vorta, ResourcesWithoutAFirstSceneExitNonZeroAndSayWhy) {
    // An empty entry in the build list is passed over: with "" and "Splash" listed, the first
    // scene is "Splash", while two empty entries leave none.
    const std::string list = "Scenes/BuildList.json";
    const std::string noScene = "the build list names no scene";
    const std::string noFirst = "the first scene, \"Splash\", did not load";
    const std::vector<BrokenResources> cases = {
        {"an empty folder", {}, noScene},
        {"a broken build list", {{list, "{\"scenes\": "}}, noScene},
        {"a build list of empty entries", {{list, R"({"scenes": ["", ""]})"}}, noScene},
        {"a missing first scene", {{list, R"({"scenes": ["", "Splash"]})"}}, noFirst},
        {"a malformed first scene",
         {{list, R"({"scenes": ["Splash"]})"}, {"Scenes/Splash.json", R"({"objects": 3})"}},
         noFirst},
    };
    for (const BrokenResources& c : cases) {
        SCOPED_TRACE(c.name);
        // Separate folders, so the resources hold the row's files and nothing the run stores.
        platform::TempDataFolder resources, data;
        for (const auto& [path, text] : c.files) {
            // Opening a stream does not create folders, so "Scenes" has to exist before its files
            // are written.
            std::filesystem::create_directories((resources.Path() / path).parent_path());
            std::ofstream(resources.Path() / path) << text;
        }
        VortaProcess run =
            VortaProcess::Run({"--resources", resources.Path().string(), "--data-dir",
                               data.Path().string(), "--seconds", "1", "--summary"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("vorta: " + resources.Path().string() + ": " + c.message),
                  std::string::npos)
            << run.err;
        // The summary was asked for, yet a run that could not start must not print one.
        EXPECT_EQ(run.out, "");
    }
}

TEST(Vorta, HelpListsTheOptions) {
    // Help is complete by itself: it needs no data folder or time and goes to standard output.
    VortaProcess run = VortaProcess::Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--resources", "--data-dir", "--seconds", "--input", "--seed",
                               "--clock", "--until-popup", "--summary", "--window", "--window-size",
                               "--fixed-step", "--screenshot", "--screenshot-at"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(Vorta, SummaryIsOneJsonObjectAndTheSameRunGivesTheSameBytes) {
    // Two fresh folders: on a shared one the second run would start from what the first had
    // stored. With the seed and clock fixed as well, both runs have equal input.
    platform::TempDataFolder a, b;
    auto play = [](const platform::TempDataFolder& folder) {
        return VortaProcess::Run({"--data-dir", folder.Path().string(), "--seconds", "2", "--seed",
                                  "7", "--clock", "2026-03-01T10:00:00", "--summary"});
    };
    VortaProcess first = play(a);
    VortaProcess second = play(b);
    // Stops here on a failed run, whose output might not parse; parse throws on malformed text.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto summary = nlohmann::json::parse(first.out);
    // The cold start begins at the publisher's agreement, which a run without input never passes.
    EXPECT_EQ(summary["scene"], 0);
    EXPECT_GT(summary["frames"], 0);
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 2.0, 0.05);
    for (const char* field : {"game_mode", "level", "hero_state", "meters", "coins_run", "score",
                              "lives", "hero_lives", "popups", "player"})
        EXPECT_TRUE(summary.contains(field)) << field;
    // Compares the raw text, so the order of the fields and the way numbers are written must match
    // too, not just the values.
    EXPECT_EQ(first.out, second.out);
}

// Every word of the script vocabulary is delivered without stopping the run; a click that
// finds no button is reported with its line, and a pop-up never opened does not end the run.
TEST(Vorta, EveryScriptEventIsDeliveredAndTheRunPlaysToItsEnd) {
    platform::TempDataFolder folder;
    const auto script = folder.Path() / "all.txt";
    // Times rise down the script. The click on the missing button is its eighth line, which the
    // error below must name, and one more event follows it.
    std::ofstream(script)
        << "0.1 swipe_left\n0.3 swipe_right\n0.5 swipe_up\n0.7 swipe_down\n0.9 tap 100 200\n"
           "1.0 double_tap 50 60\n1.2 key space\n1.3 click NoSuchButton\n1.4 back\n";
    VortaProcess run = VortaProcess::Run({"--data-dir", (folder.Path() / "data").string(),
                                          "--seconds", "2", "--input", script.string(),
                                          "--until-popup", "LevelCompleted", "--summary"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("line 8: no button named NoSuchButton"), std::string::npos) << run.err;
    auto summary = nlohmann::json::parse(run.out);
    // Near the full two seconds, so neither the failed click nor the awaited pop-up cut the run
    // short.
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 2.0, 0.05);
    EXPECT_EQ(summary["popups"], nlohmann::json::array());
}

}  // namespace
}  // namespace vorta_e2e
