/*
 * Writes app checks to the log and opens links on request. BeginTest walks the configured packages
 * and then prints the two lists as they stand, since nothing in this class fills them.
 */
#include "game/publisher/SchemeStart.h"

#include "game/publisher/CheckURLExists.h"
#include "game/publisher/DFPConfiguration.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/Apps.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(Vorta::SchemeStart, "Vorta.SchemeStart") {
    using S = Vorta::SchemeStart;
    type.Method("openApp", &S::openApp)
        .Method("testURL", &S::testURL)
        .Method("getPackage", &S::getPackage);
}

namespace Vorta {

void SchemeStart::BeginTest(const DFPConfiguration* config) {
    if (config) {
        for (const std::string& package : config->GetPackages()) {
            // Blank means empty or exactly one space; a longer run of spaces is still checked as a
            // package name.
            if (IsBlank(package)) continue;
            // The answer is not used here, so the line logged next says that the package was
            // checked, not that it is installed.
            CheckURLExists::AndroidAppInstalled(package);
            platform::Log::Info("[SchemeStart] " + package + " bundle-tested");
        }
    }
    for (const std::string& app : installed)
        platform::Log::Info("[SchemeStart] " + app + " installed");
    for (const std::string& app : notInstalled)
        platform::Log::Info("[SchemeStart] " + app + " not installed");
}

void SchemeStart::openApp(std::string url) {
    platform::Apps::OpenURL(url);
}

// Does nothing, but the name stays registered as a callable method.
void SchemeStart::testURL(std::string) {}

void SchemeStart::getPackage(std::string tf) {
    platform::Log::Info("[SchemeStart] " + tf);
}

}  // namespace Vorta
