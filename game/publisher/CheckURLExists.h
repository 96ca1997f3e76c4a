#pragma once

#include <string>

namespace Vorta {

// Whether another app of the publisher is on the phone.
class CheckURLExists {
  public:
    CheckURLExists() = delete;

    // True when the package manager gives a launch intent for the package.
    static bool AndroidAppInstalled(const std::string& bundleID);
    // URL schemes are never tested: always false.
    static bool CheckURL(const std::string& url);
};

}  // namespace Vorta
