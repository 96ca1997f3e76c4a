#pragma once

#include <optional>
#include <string>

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
    static bool ReadSeconds(const std::string& text, double& seconds);
    static bool CheckValues(RunOptions& options, const std::string& untilPopUp);
};

}  // namespace vorta_app
