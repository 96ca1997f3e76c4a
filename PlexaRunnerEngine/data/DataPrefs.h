#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PlexaRunnerEngine {

// The preference side of the data controllers that keep their text in one preference.
class DataPrefs {
  public:
    DataPrefs() = delete;

    // None when the key is empty or not stored; `owner` names the controller in the log.
    static std::optional<std::string> Read(const std::string& prefName, std::string_view owner);
    // Nothing for an empty key. The preferences write themselves through at the end of the frame.
    static void Write(const std::string& prefName, const std::string& prefValue);
};

}  // namespace PlexaRunnerEngine
