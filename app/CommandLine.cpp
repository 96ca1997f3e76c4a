/*
 * Turns argv into a RunOptions, or into an exit code when nothing is to be played. Parse sets the
 * defaults, lets CLI11 write the plain values straight into the options, and holds back as text
 * the values that need stricter reading. Those texts then pass through ReadSeconds, CheckValues
 * and CheckWindowOptions in that order; the first check to fail prints its message and ends the
 * parse with code 2. The caller therefore gets options only when all of them have passed.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>

#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/EnumInfo.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"

namespace vorta_app {
namespace fs = std::filesystem;

// A window side larger than any display.
constexpr int kMaxWindowSide = 16384;
#if VORTA_WINDOW
// A constant tested at run time, so --window still parses in a build without a window and gets a
// message of its own instead of "unknown option".
constexpr bool kWindowBuilt = true;
#else
constexpr bool kWindowBuilt = false;
#endif

std::string CommandLine::DefaultResources(const char* argv0) {
    std::error_code ec;
    // Links and ".." are resolved before the parent is taken, so a program started through a
    // symbolic link finds the folder beside its real file: /opt/v/vorta gives /opt/v/resources.
    fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "resources";
    if (!ec && fs::is_directory(beside, ec)) return beside.string();
    return VORTA_SOURCE_RESOURCES;
}

std::string CommandLine::DefaultDataDir() {
    // A variable set to nothing counts as unset: an empty base joined with "vorta" would give a
    // folder relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "vorta").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "vorta").string();
    return "vorta-data";
}

std::optional<RunOptions> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    RunOptions options;
    // Set before parsing, because CLI11 writes to a bound field only when its option is given;
    // otherwise these defaults stand.
    options.resources = DefaultResources(argv[0]);
    options.dataDir = DefaultDataDir();
    unsigned seed = 0;
    // Read here rather than by the option parser, which takes "nan" for a number.
    std::string seconds;
    std::string untilPopUp;
    std::string windowSize;
    std::string screenshotAt;

    CLI::App app{"vorta: plays the game from its cold start, headless or in a window"};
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
    app.add_flag("--window", options.window, "draw the game in a desktop window, in real time");
    app.add_option("--window-size", windowSize,
                   "the window's size, WIDTHxHEIGHT (default 540x960)");
    app.add_flag("--fixed-step", options.fixedStep,
                 "in the window, one frame of game time per drawn frame, as fast as it goes");
    app.add_option("--screenshot", options.screenshot, "write what the window shows to this PNG");
    app.add_option("--screenshot-at", screenshotAt,
                   "game seconds to take the screenshot at (default: the end)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp is itself a ParseError, so it has to be caught ahead of the general handler.
        // exit prints the help text and returns 0.
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "vorta: " << e.what() << " (see --help)\n";
        exitCode = 2;
        return std::nullopt;
    }
    // The seed goes through a plain unsigned and is copied only when given, so "--seed 0" stays
    // distinct from no seed at all.
    if (*seedOption) options.seed = seed;
    // An option converts to true when it was on the command line, so an empty --seconds value is
    // refused while a missing one keeps the default of 10.
    if ((*secondsOption && !ReadSeconds("--seconds", seconds, options.seconds)) ||
        !CheckValues(options, untilPopUp) ||
        !CheckWindowOptions(app, options, windowSize, screenshotAt)) {
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}

bool CommandLine::ReadSeconds(const std::string& option, const std::string& text, double& seconds) {
    const auto parsed = platform::NumberFormat::TryParseDouble(text);
    // NaN compares false with both bounds, so the range test alone would let it through. Both ends
    // are allowed: 0 and 86400 pass. On failure the caller's value is left untouched.
    if (!parsed || !std::isfinite(*parsed) || *parsed < 0.0 || *parsed > RunOptions::kMaxSeconds) {
        std::cerr << "vorta: " << option << ": expected game seconds from 0 to "
                  << int(RunOptions::kMaxSeconds) << ", got \"" << text << "\"\n";
        return false;
    }
    seconds = *parsed;
    return true;
}

bool CommandLine::ReadWindowSize(const std::string& text, RunOptions& options) {
    std::smatch match;
    // Five digits at most keep std::stoi from overflowing: the largest value it can meet is 99999.
    // The whole text has to match, so "540x960px" and "-5x10" are refused.
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    const bool read = std::regex_match(text, match, pattern);
    // A text that does not match becomes 0 by 0, so the one range test below catches malformed and
    // out-of-range sizes alike.
    const int width = read ? std::stoi(match[1]) : 0;
    const int height = read ? std::stoi(match[2]) : 0;
    if (width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide) {
        std::cerr << "vorta: --window-size: expected WIDTHxHEIGHT in pixels, each from 1 to "
                  << kMaxWindowSide << ", got \"" << text << "\"\n";
        return false;
    }
    options.windowWidth = width;
    options.windowHeight = height;
    return true;
}

bool CommandLine::CheckWindowOptions(const CLI::App& app, RunOptions& options,
                                     const std::string& size, const std::string& screenshotAt) {
    if (!options.window) {
        // Presence is tested, not value, so "--window-size 540x960" without --window is refused
        // although it equals the default. With several such options the message names the first in
        // this list, not the first typed.
        for (const char* name :
             {"--window-size", "--fixed-step", "--screenshot", "--screenshot-at"})
            if (app.count(name) > 0) {
                std::cerr << "vorta: " << name << " needs --window\n";
                return false;
            }
        return true;
    }
    if (!kWindowBuilt) {
        std::cerr << "vorta: --window: this vorta was built without a window\n";
        return false;
    }
    if (app.count("--window-size") > 0 && !ReadWindowSize(size, options)) return false;
    // In RunOptions an empty name means that no screenshot is wanted, so one given explicitly has
    // to be caught here or it would be silently ignored.
    if (app.count("--screenshot") > 0 && options.screenshot.empty()) {
        std::cerr << "vorta: --screenshot: expected a PNG file name, got an empty name\n";
        return false;
    }
    if (app.count("--screenshot-at") == 0) return true;
    // The empty name was ruled out above, so an empty field here means --screenshot was not given.
    if (options.screenshot.empty()) {
        std::cerr << "vorta: --screenshot-at needs --screenshot\n";
        return false;
    }
    double seconds = 0.0;
    if (!ReadSeconds("--screenshot-at", screenshotAt, seconds)) return false;
    options.screenshotAt = seconds;
    return true;
}

bool CommandLine::CheckValues(RunOptions& options, const std::string& untilPopUp) {
    // An empty folder name would leave the run without saved data, and without a word.
    if (options.dataDir.empty()) {
        std::cerr << "vorta: --data-dir: expected a folder, got an empty name\n";
        return false;
    }
    // The text itself is kept. GameRun's constructor parses it again and dereferences the result
    // without a test, so it relies on this check.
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
    // Kept as an int, so the header needs no pop-up enum; GameRun compares it with the int that
    // RunSummary::TopPopUp returns.
    options.untilPopUp = static_cast<int>(*type);
    return true;
}

}  // namespace vorta_app
