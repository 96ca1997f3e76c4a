#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorta_app {

// What `vorta` was asked to do.
struct RunOptions {
    // The longest run --seconds asks for: a day of game time.
    static constexpr double kMaxSeconds = 86400.0;

    std::string resources;
    std::string dataDir;
    double seconds = 10.0;
    std::string inputFile;
    std::optional<unsigned> seed;
    std::string clock;
    bool summary = false;
    // Stop once this pop-up type is on top of the open stack.
    std::optional<int> untilPopUp;

    // Drawn in a desktop window of that size, in real time unless fixedStep.
    bool window = false;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fixedStep = false;
    std::string screenshot;
    // Game seconds; without it the screenshot is taken at the end.
    std::optional<double> screenshotAt;
};

// Parses the command line. Returns the options, or an exit code when the run is over
// already (--help: 0; a bad option: 2, with a one-line message on stderr).
class CommandLine {
  public:
    static std::optional<RunOptions> Parse(int argc, char** argv, int& exitCode);

  private:
    static std::string DefaultResources(const char* argv0);
    static std::string DefaultDataDir();
    // A bad value gets its one-line message on stderr.
    static bool ReadSeconds(const std::string& option, const std::string& text, double& seconds);
    static bool ReadWindowSize(const std::string& text, RunOptions& options);
    static bool CheckValues(RunOptions& options, const std::string& untilPopUp);
    // The window's options: given only with --window, and only in a build that has one.
    static bool CheckWindowOptions(const CLI::App& app, RunOptions& options,
                                   const std::string& size, const std::string& screenshotAt);
};

}  // namespace vorta_app
