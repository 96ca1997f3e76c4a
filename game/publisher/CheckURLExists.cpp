/*
 * Tells from the package manager whether an app can be launched; an installed package without a
 * launch intent counts as absent.
 */
#include "game/publisher/CheckURLExists.h"

#include "platform/device/Apps.h"

namespace Vorta {

bool CheckURLExists::AndroidAppInstalled(const std::string& bundleID) {
    return platform::Apps::GetLaunchIntentForPackage(bundleID).has_value();
}

bool CheckURLExists::CheckURL(const std::string&) {
    return false;
}

}  // namespace Vorta
