/*
 * Answers questions about installed apps from the device profile, and passes launches and URLs to
 * the DeviceSystem to be recorded; with no engine running, these are logged and dropped.
 */
#include "platform/device/Apps.h"

#include <algorithm>

#include "platform/device/DeviceSystem.h"

namespace platform {

bool Apps::IsInstalled(const std::string& package) {
    const auto& installed = DeviceSystem::Profile().installedPackages;
    return std::find(installed.begin(), installed.end(), package) != installed.end();
}

std::optional<LaunchIntent> Apps::GetLaunchIntentForPackage(const std::string& package) {
    if (!IsInstalled(package)) return std::nullopt;
    // The extras start empty; the caller adds its own before StartActivity.
    return LaunchIntent{package, {}};
}

void Apps::StartActivity(const LaunchIntent& intent) {
    if (auto* device = DeviceSystem::Require("Apps")) device->RecordStartedActivity(intent);
}

void Apps::OpenURL(const std::string& url) {
    if (auto* device = DeviceSystem::Require("Apps")) device->RecordOpenedUrl(url);
}

}  // namespace platform
