#pragma once

#include <map>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

// Buttons that open the publisher's video app at a series, or its store page when the app
// is missing. Whether it is installed is asked again before every link. A series id is scene
// data and goes into the link as it is.
class QXDeepLinks : public platform::Behaviour {
    PLATFORM_TYPE(QXDeepLinks, platform::Behaviour)

  public:
    static constexpr const char* VIDEO_APP_PACKAGE = "com.qxmedia.qxvideoapp";
    static constexpr const char* VIDEO_APP_STORE_PAGE =
        "market://details?id=com.qxmedia.qxvideoapp";
    static constexpr const char* VIDEO_APP_SCHEME = "qxtv://";
    static constexpr const char* SERIES_LINK_START = "qxtv://open?section=OnDemand&series=";
    static constexpr const char* SERIES_LINK_END = "&subsection=episodes";

    platform::Ref<platform::Text> appInstalledText;

    bool hasAppInstalled = false;

    void Start() override;
    void CheckAppInstalled();
    void OpenProperty(std::string seriesID);
    void OpenQXApp();
    // Starts the video app with the parameters as string extras, in the map's order; nothing
    // when the app is not installed.
    static void OpenAndroidApp(const std::map<std::string, std::string>& parameters);
};

}  // namespace Vorta
