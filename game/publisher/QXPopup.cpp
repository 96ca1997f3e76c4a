/*
 * Decides at start-up whether the player must accept the legal terms again or may go straight on.
 * Awake starts the check and loads the legal texts, then CacheText starts the page downloads. The
 * check reads the stored dates into the last and new fields, asks the host for its own dates, and
 * ends in Reprompt or SkipToNextScene. The new fields hold what acceptance would store: CacheDates
 * writes them to the preferences, so the check has to run before it.
 */
#include "game/publisher/QXPopup.h"

#include <optional>

#include "game/publisher/LegalClass.h"
#include "game/services/HostSetting.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::QXPopup, "Vorta.QXPopup") {
    type.Field("LoadingScreen", &Vorta::QXPopup::LoadingScreen)
        .Field("nextSceneName", &Vorta::QXPopup::nextSceneName);
}

namespace Vorta {

using platform::Prefs;

void QXPopup::Awake() {
    platform::Object::DontDestroyOnLoad(gameObject());
    StartRoutine(getMobileTimeConfig());
    useCached_ = false;
    // Three layers, weakest first: the packaged text, then the page stored by an earlier run, then
    // the page downloaded in this run. The stored page has to be applied after the packaged one or
    // it would be overwritten.
    termsOfUse = platform::Resources::LoadText(TERMS_TEXT_ASSET).value_or("");
    privacyPolicy = platform::Resources::LoadText(PRIVACY_TEXT_ASSET).value_or("");
    termsHTML = termsOfUse;
    privacyHTML = privacyPolicy;
    if (Prefs::HasKey(PRIVACY_HTML_PREF)) privacyHTML = Prefs::GetString(PRIVACY_HTML_PREF);
    if (Prefs::HasKey(TERMS_HTML_PREF)) termsHTML = Prefs::GetString(TERMS_HTML_PREF);
    CacheText();
}

std::string QXPopup::PublisherHost() {
    return HostSetting::Read(PUBLISHER_HOST_ASSET);
}

void QXPopup::ShowLoadingScreen(bool show) {
    if (platform::GameObject* cover = LoadingScreen.Get()) cover->SetActive(show);
}

void QXPopup::SkipToNextScene() {
    // A key never written does not count as accepted; only a stored 1 loads the next scene.
    // Otherwise the cover is hidden, which leaves the agreement visible and waiting for the
    // player.
    if (Prefs::GetInt(AGREEMENT_ACCEPTED_PREF) == 1) {
        platform::SceneManager::LoadScene(nextSceneName);
        return;
    }
    ShowLoadingScreen(false);
}

void QXPopup::Reprompt() {
    // The withdrawn acceptance is stored, not just held in memory, so a player who quits here
    // without accepting is asked again at the next start, even offline.
    Prefs::SetInt(AGREEMENT_ACCEPTED_PREF, 0);
    ShowLoadingScreen(false);
}

void QXPopup::CacheDates() {
    // If only one document changed, the other field still holds its stored date, so writing both
    // loses nothing.
    Prefs::SetInt(TERMS_UPDATE_PREF, newToUDate);
    Prefs::SetInt(PRIVACY_UPDATE_PREF, newPPDate);
}

void QXPopup::CacheText() {
    if (PublisherHost().empty()) {
        platform::Log::Info("[QXPopup] No publisher host is set: the legal pages are not cached");
        return;
    }
    StartRoutine(DownloadPage(PRIVACY_ANCHOR, true));
    StartRoutine(DownloadPage(TERMS_ANCHOR, false));
}

// The fragment names the page's section; it never reaches the server, so both downloads
// carry the same page.
platform::Routine QXPopup::DownloadPage(std::string anchor, bool privacy) {
    const std::string url = PublisherHost() + LEGAL_PAGE_PATH + "#" + anchor;
    std::shared_ptr<platform::HttpRequest> request = platform::Http::Get(url, REQUEST_TIMEOUT);
    // The two downloads run independently: one may fail while the other replaces its text.
    co_await request;
    // An error page is not the legal text: only a real page replaces the one held.
    std::string failure = Failure(*request);
    // A 204 reply counts as a success in Failure but has no body; without this test it would blank
    // the text held.
    if (failure.empty() && request->Text().empty()) failure = "an empty page";
    if (!failure.empty()) {
        platform::Log::Warning("[QXPopup] the legal page " + url + " was not cached: " + failure);
        co_return;
    }
    (privacy ? privacyHTML : termsHTML) = request->Text();
    // Stored as well as held, so the next start finds it in Awake without a connection.
    Prefs::SetString(privacy ? PRIVACY_HTML_PREF : TERMS_HTML_PREF, request->Text());
}

int QXPopup::compareEpochTime(int first, int second) {
    // Comparing rather than subtracting cannot overflow, whatever the two values.
    return first > second ? 1 : first < second ? -1 : 0;
}

void QXPopup::checkCachedPrivacyDate() {
    if (!Prefs::HasKey(PRIVACY_UPDATE_PREF)) return;
    // Both fields start from the stored date. With none stored they stay 0, so any positive
    // published date counts as newer.
    lastPrivacyUpdate = newPPDate = Prefs::GetInt(PRIVACY_UPDATE_PREF);
}

void QXPopup::checkCachedToUDate() {
    if (!Prefs::HasKey(TERMS_UPDATE_PREF)) return;
    lastToUUpdate = newToUDate = Prefs::GetInt(TERMS_UPDATE_PREF);
}

std::string QXPopup::Failure(const platform::HttpRequest& request) {
    if (request.IsNetworkError()) return request.Error();
    const int status = request.StatusCode();
    return status >= 200 && status < 300 ? "" : "status " + std::to_string(status);
}

platform::Routine QXPopup::getMobileTimeConfig() {
    checkCachedPrivacyDate();
    checkCachedToUDate();
    const std::string host = PublisherHost();
    std::optional<LegalClass> config;
    if (host.empty()) {
        platform::Log::Info("[QXPopup] No publisher host is set: the legal check is not made");
        // The scene's other objects wake first, as they do before any reply.
        co_await platform::NextFrame{};
    } else {
        std::shared_ptr<platform::HttpRequest> request =
            platform::Http::Get(host + CONFIG_PATH, REQUEST_TIMEOUT);
        co_await request;
        const std::string failure = Failure(*request);
        if (failure.empty())
            config = LegalClass::Read(request->Text());
        else
            platform::Log::Warning("[QXPopup] the legal configuration did not arrive: " + failure);
    }
    if (!config) {
        // Reached with no host, a failed request or an unreadable reply. Awake has already cleared
        // this flag by now, because both branches above wait before getting here.
        useCached_ = true;
        SkipToNextScene();
        co_return;
    }
    webPPDate = config->legal.privacyUpdate;
    webToUDate = config->legal.touUpdate;
    // For example, a stored date of 1700000000 and a published one of 1710000000 compare as 1, so
    // the player is asked again. Equal or older published dates give 0 or -1 and leave the
    // decision to the stored acceptance.
    const bool privacyNewer = compareEpochTime(webPPDate, lastPrivacyUpdate) == 1;
    const bool termsNewer = compareEpochTime(webToUDate, lastToUUpdate) == 1;
    // Only the pending date moves here. The stored one changes on acceptance, so an ignored prompt
    // is still due next time.
    if (privacyNewer) newPPDate = webPPDate;
    if (termsNewer) newToUDate = webToUDate;
    if (termsNewer || privacyNewer)
        Reprompt();
    else
        SkipToNextScene();
}

}  // namespace Vorta
