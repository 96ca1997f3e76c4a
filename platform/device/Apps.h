#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What starts another app: its package and the string extras put into the intent, in order.
struct LaunchIntent {
    std::string package;
    std::vector<std::pair<std::string, std::string>> extras;

    void PutExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
    }
};

// Other apps on the phone. Headless, the installed packages come from the device profile and
// nothing is ever started or opened: activities and URLs are only recorded (DeviceSystem).
class Apps {
  public:
    static bool IsInstalled(const std::string& package);
    // None when the package is not installed, as the package manager answers.
    static std::optional<LaunchIntent> GetLaunchIntentForPackage(const std::string& package);
    static void StartActivity(const LaunchIntent& intent);
    static void OpenURL(const std::string& url);
};

}  // namespace platform
