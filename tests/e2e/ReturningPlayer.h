#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VortaProcess.h"
#include "platform/testing/TempDataFolder.h"

namespace vorta_e2e {

// Game seconds from a returning player's cold start by which the main menu stands.
inline constexpr double kMenuOpen = 14.0;

// Plays the first-run example and the level complete window's next button on the folder, so
// that "LVL_0001" is recorded and the next start comes up in the menu. False when that run
// did not end well.
inline bool RecordFirstLevel(const platform::TempDataFolder& folder) {
    std::ifstream example(std::string(VORTA_EXAMPLES) + "/first-run.txt");
    std::stringstream script;
    script << example.rdbuf() << "63 click LevelCompletedNextButton\n";
    const auto input = folder.Path() / "record-first-level.txt";
    std::ofstream(input) << script.str();
    const VortaProcess run = VortaProcess::Run(
        {"--data-dir", folder.Path().string(), "--seconds", "75", "--input", input.string()});
    return run.exitCode == 0;
}

// Marks the menu's first-time walkthrough as shown, as for a player who has been through it.
inline void SkipMenuWalkthrough(const platform::TempDataFolder& folder) {
    const auto file = folder.Path() / "prefs.json";
    std::ifstream in(file);
    nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    in.close();
    prefs["int"]["Open_TeamSelection"] = 1;
    std::ofstream(file) << prefs.dump();
}

// Runs vorta on the folder with the script written beside its data, the summary on, then the
// extra arguments.
inline VortaProcess PlayScript(const platform::TempDataFolder& folder, const std::string& script,
                               const std::vector<std::string>& extra) {
    const auto input = folder.Path() / "script.txt";
    std::ofstream(input) << script;
    std::vector<std::string> args = {"--data-dir", folder.Path().string(), "--summary", "--input",
                                     input.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return VortaProcess::Run(args);
}

}  // namespace vorta_e2e
