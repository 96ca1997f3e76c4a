/*
 * Leads from the game into another Android app by two routes. OpenProperty opens a link, or the
 * store page when the app is not installed, while OpenQXApp goes through the app's launch intent.
 * The installed flag is set at start and refreshed by OpenProperty.
 */
#include "game/publisher/QXDeepLinks.h"

#include "game/publisher/CheckURLExists.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/Apps.h"

PLATFORM_REGISTER(Vorta::QXDeepLinks, "Vorta.QXDeepLinks") {
    using D = Vorta::QXDeepLinks;
    type.Field("appInstalledText", &D::appInstalledText)
        .Method("CheckAppInstalled", &D::CheckAppInstalled)
        .Method("OpenProperty", &D::OpenProperty)
        .Method("OpenQXApp", &D::OpenQXApp);
}

namespace Vorta {

void QXDeepLinks::Start() {
    CheckAppInstalled();
}

void QXDeepLinks::CheckAppInstalled() {
    hasAppInstalled = CheckURLExists::AndroidAppInstalled(VIDEO_APP_PACKAGE);
}

void QXDeepLinks::OpenProperty(std::string seriesID) {
    // Checked again on each call, since the app may have been installed or removed since the
    // start.
    CheckAppInstalled();
    if (!hasAppInstalled)
        platform::Apps::OpenURL(VIDEO_APP_STORE_PAGE);
    else if (seriesID.empty())
        platform::Apps::OpenURL(VIDEO_APP_SCHEME);
    else
        platform::Apps::OpenURL(SERIES_LINK_START + seriesID + SERIES_LINK_END);
}

void QXDeepLinks::OpenQXApp() {
    OpenAndroidApp({});
}

void QXDeepLinks::OpenAndroidApp(const std::map<std::string, std::string>& parameters) {
    std::optional<platform::LaunchIntent> intent =
        platform::Apps::GetLaunchIntentForPackage(VIDEO_APP_PACKAGE);
    // Without a launch intent nothing opens; this route has no store page to fall back on.
    if (!intent) return;
    for (const auto& [key, value] : parameters) intent->PutExtra(key, value);
    platform::Apps::StartActivity(*intent);
}

}  // namespace Vorta
