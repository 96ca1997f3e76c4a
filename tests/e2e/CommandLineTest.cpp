#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {
namespace {

struct BadRun {
    std::vector<std::string> args;
    std::string message;
};

TEST(Vorta, BadOptionsAndScriptsExitNonZeroWithOneLine) {
    platform::TempDataFolder folder;
    auto script = [&](const std::string& name, const std::string& text) {
        auto path = folder.Path() / name;
        std::ofstream(path) << text;
        return path.string();
    };
    const std::vector<BadRun> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--input", "/no/such/script.txt"}, "/no/such/script.txt"},
        {{"--clock", "yesterday"}, "--clock"},
        {{"--input", script("time.txt", "x swipe_left\n")}, "line 1"},
        {{"--input", script("event.txt", "0 swipe_left\n\n# note\n1.5 jump\n")}, "line 4: unknown event \"jump\""},
        {{"--input", script("tap.txt", "1 tap 10\n")}, "line 1: tap takes X and Y"},
        {{"--input", script("key.txt", "1 key\n")}, "line 1: key takes one name"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.end(), {"--data-dir", folder.Path().string(), "--seconds", "0.1"});
        VortaProcess run = VortaProcess::Run(args);
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(Vorta, HelpListsTheOptions) {
    VortaProcess run = VortaProcess::Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--resources", "--data-dir", "--seconds", "--input", "--seed", "--clock", "--summary"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(Vorta, SummaryIsOneJsonObjectAndTheSameRunGivesTheSameBytes) {
    platform::TempDataFolder a, b;
    auto play = [](const platform::TempDataFolder& folder) {
        return VortaProcess::Run({"--data-dir", folder.Path().string(), "--seconds", "2", "--seed", "7",
                                  "--clock", "2026-03-01T10:00:00", "--summary"});
    };
    VortaProcess first = play(a);
    VortaProcess second = play(b);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto summary = nlohmann::json::parse(first.out);
    EXPECT_EQ(summary["scene"], 0);
    EXPECT_EQ(summary["frames"], 60);
    EXPECT_EQ(summary["game_seconds"], 2.0);
    EXPECT_EQ(first.out, second.out);
}

}  // namespace
}  // namespace vorta_e2e
