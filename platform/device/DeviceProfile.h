#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Reachability.h"

namespace platform {

// What a web page load reports when it finishes.
struct WebPageAnswer {
    int statusCode = 200;
    std::string errorMessage;
};

// The assets of the native ad the stand-in serves: texts and image paths by asset name.
struct NativeAdContent {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> images;
};

// The phone the headless stand-ins pretend to be, and how its services answer. Tests and the
// executable set it on the current engine's DeviceSystem; every engine starts from this default.
struct DeviceProfile {
    std::string deviceModel = "Headless Phone";
    std::string operatingSystem = "Android OS 12";
    // ISO 639-1 code of the phone's language.
    std::string language = "en";
    // Unset: measured from the Screen's size and dpi.
    std::optional<float> screenDiagonalInches;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    // Android package names.
    std::vector<std::string> installedPackages;
    // Granted before the game asks.
    std::vector<std::string> grantedPermissions;
    // What the permission dialog answers, by permission; one not listed is granted.
    std::map<std::string, bool> permissionAnswers;

    // By URL without its fragment (a fragment never reaches the server); others answer 200.
    std::map<std::string, WebPageAnswer> webPages;
    // Seconds of video played from a URL, by URL; an unknown one ends at once.
    std::map<std::string, float> videoLengths;

    // Whether ad requests are filled (loaded) or fail.
    bool adFill = true;
    NativeAdContent nativeAd;

    // A phone or tablet; off, the game runs as on a desktop (a resizable window, no notch).
    bool mobilePlatform = true;
};

}  // namespace platform
