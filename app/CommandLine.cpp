#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/EnumInfo.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"

namespace vorta_app {
namespace fs = std::filesystem;

std::string CommandLine::DefaultResources(const char* argv0) {
    std::error_code ec;
    fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "resources";
    if (!ec && fs::is_directory(beside, ec)) return beside.string();
    return VORTA_SOURCE_RESOURCES;
}

std::string CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "vorta").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "vorta").string();
    return "vorta-data";
}

std::optional<RunOptions> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    RunOptions options;
    options.resources = DefaultResources(argv[0]);
    options.dataDir = DefaultDataDir();
    unsigned seed = 0;
    // Read here rather than by the option parser, which takes "nan" for a number.
    std::string seconds;
    std::string untilPopUp;

    CLI::App app{"vorta: plays the game headless from its cold start"};
    app.add_option("--resources", options.resources, "packaged resources folder")
        ->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", options.dataDir,
                   "persistent data folder (default $XDG_DATA_HOME/vorta)");
    auto* secondsOption =
        app.add_option("--seconds", seconds, "game seconds to play, 0 to 86400 (default 10)");
    app.add_option("--input", options.inputFile,
                   "input script: one '<seconds> <event> [args]' a line")
        ->check(CLI::ExistingFile);
    auto* seedOption = app.add_option("--seed", seed, "seed of the random source");
    app.add_option("--clock", options.clock, "start of the local clock, yyyy-MM-ddTHH:mm:ss");
    app.add_option("--until-popup", untilPopUp,
                   "stop as soon as this pop-up (a type name) is on top");
    app.add_flag("--summary", options.summary, "print a JSON summary of the game's state on exit");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "vorta: " << e.what() << " (see --help)\n";
        exitCode = 2;
        return std::nullopt;
    }
    if (*seedOption) options.seed = seed;
    if ((*secondsOption && !ReadSeconds(seconds, options.seconds)) ||
        !CheckValues(options, untilPopUp)) {
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

bool CommandLine::ReadSeconds(const std::string& text, double& seconds) {
    const auto parsed = platform::NumberFormat::TryParseDouble(text);
    if (!parsed || !std::isfinite(*parsed) || *parsed < 0.0 || *parsed > RunOptions::kMaxSeconds) {
        std::cerr << "vorta: --seconds: expected game seconds from 0 to "
                  << int(RunOptions::kMaxSeconds) << ", got \"" << text << "\"\n";
        return false;
    }
    seconds = *parsed;
    return true;
}

bool CommandLine::CheckValues(RunOptions& options, const std::string& untilPopUp) {
    // An empty folder name would leave the run without saved data, and without a word.
    if (options.dataDir.empty()) {
        std::cerr << "vorta: --data-dir: expected a folder, got an empty name\n";
        return false;
    }
    if (!options.clock.empty() && !platform::DateTime::TryParse(options.clock)) {
        std::cerr << "vorta: --clock: not a date-time: " << options.clock << "\n";
        return false;
    }
    if (untilPopUp.empty()) return true;
    auto type = platform::EnumParse<Vorta::VortaPopUpType>(untilPopUp);
    if (!type) {
        std::cerr << "vorta: --until-popup: not a pop-up type: " << untilPopUp << "\n";
        return false;
    }
    options.untilPopUp = static_cast<int>(*type);
    return true;
}

}  // namespace vorta_app
