#pragma once

#include <memory>
#include <string>

#include "game/publisher/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

namespace platform {
class HttpRequest;
}

namespace Vorta {

// The publisher's legal agreement, checked at every cold start: the remote configuration's
// publication dates are compared with those the player last accepted, and the agreement
// shows (its cover hidden) only when one is newer or it was never accepted; otherwise the
// next scene loads. No host set, no connection, an error status, a slow or unreadable reply:
// the stored acceptance decides. The object also keeps the legal page text for offline
// reading; only a 2xx reply with a body replaces the text held before. Kept across scene
// loads, reached through Instance().
class QXPopup : public MonoSingleton<QXPopup> {
    PLATFORM_TYPE(QXPopup, MonoSingleton<QXPopup>)

  public:
    // One line: the publisher's web site; empty means nothing is requested.
    static constexpr const char* PUBLISHER_HOST_ASSET = "Files/PublisherHost";
    static constexpr const char* CONFIG_PATH = "/mobileapp/mobileConfigs.json";
    static constexpr const char* LEGAL_PAGE_PATH = "/legal/priv_tou.html";
    static constexpr const char* TERMS_ANCHOR = "textBox_tou_a";
    static constexpr const char* PRIVACY_ANCHOR = "textBox_priv_a";
    static constexpr const char* TERMS_TEXT_ASSET = "terms";
    static constexpr const char* PRIVACY_TEXT_ASSET = "privacy";
    static constexpr double REQUEST_TIMEOUT = 10.0;
    static constexpr const char* AGREEMENT_ACCEPTED_PREF = "AgreementAccepted";
    static constexpr const char* PRIVACY_UPDATE_PREF = "PrivacyUpdate";
    static constexpr const char* TERMS_UPDATE_PREF = "TermsUpdate";
    static constexpr const char* PRIVACY_HTML_PREF = "PrivacyHTML";
    static constexpr const char* TERMS_HTML_PREF = "TermsHTML";

    platform::Ref<platform::GameObject> LoadingScreen;
    std::string nextSceneName;

    std::string termsHTML;
    std::string privacyHTML;
    // The packaged texts, shown offline before any page was downloaded.
    static inline std::string termsOfUse;
    static inline std::string privacyPolicy;
    // Seconds since 1 January 1970.
    int lastPrivacyUpdate = 0;
    int lastToUUpdate = 0;
    int webPPDate = 0;
    int webToUDate = 0;
    int newPPDate = 0;
    int newToUDate = 0;

    bool UseCached() const { return useCached_; }
    void SetUseCached(bool useCached) { useCached_ = useCached; }

    void Awake() override;

    void ShowLoadingScreen(bool show);
    void SkipToNextScene();
    void Reprompt();
    void CacheDates();
    void CacheText();
    static int compareEpochTime(int first, int second);
    void checkCachedPrivacyDate();
    void checkCachedToUDate();
    platform::Routine getMobileTimeConfig();

    // The publisher's web site, without a trailing path; empty when no host is set.
    static std::string PublisherHost();

  private:
    // Empty for a 2xx reply; else the network error or the status.
    static std::string Failure(const platform::HttpRequest& request);
    platform::Routine DownloadPage(std::string anchor, bool privacy);

    bool useCached_ = false;
};

}  // namespace Vorta
