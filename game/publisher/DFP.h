#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/publisher/BannerAdRequest.h"
#include "game/publisher/DFPGameConfiguration.h"
#include "game/publisher/DFPKeyValues.h"
#include "game/publisher/InterstitialAdRequest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/AdLoader.h"
#include "platform/device/BannerView.h"
#include "platform/device/InterstitialAd.h"
#include "platform/ui/Texture2D.h"

namespace Vorta {

// The game's client of the ads SDK, one for the application (made on first use): this game's
// entry of the ad configuration, the banner the banner scene shows, interstitials, and custom
// native ads put on a 3D object's material. Before the entry arrives, one banner and one
// interstitial request wait; later ones are dropped. At initialisation the waiting banner is
// sent and the waiting interstitial dropped: the counters it would carry are not loaded yet.
// Every banner and interstitial request is tagged as directed at children, so it carries no
// behavioural targeting: only the entry's fixed pairs and "app", "plat", "appmode" and "game",
// in that order, and no installed-app probe is made for it. Failures are logged, never retried.
class DFP {
  public:
    static std::shared_ptr<DFP> Instance();

    bool isPhone = false;
    // The "appmode" targeting value.
    std::string debugString;
    // The client's own counters, made by GetKeyValues.
    std::shared_ptr<DFPKeyValues> keyValues;
    std::shared_ptr<platform::BannerView> bannerView;
    bool bannerLoaded = false;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    platform::Ref<platform::GameObject> adObject;
    std::shared_ptr<platform::Texture2D> mainImageTexture;
    std::string headline;
    std::optional<BannerAdRequest> queuedBannerAd;
    std::optional<InterstitialAdRequest> queuedInterstitialAd;

    const std::shared_ptr<DFPGameConfiguration>& DFPGameConfig() const { return dfpGameConfig_; }
    bool Initialized() const { return initialized_; }

    // None: logged, the entry cleared and the client left uninitialised.
    void Initialize(std::shared_ptr<DFPGameConfiguration> gameConfig);
    void SendQueuedAds();
    // A new banner replaces (destroys) the one before.
    void RequestBanner();
    void RequestInterstitial(std::shared_ptr<DFPKeyValues> keyValues);
    void LoadCustomNativeTemplateAd(platform::GameObject* go, const std::string& adUnitId,
                                    const std::vector<std::string>& templateIds);
    void GetKeyValues();
    // The installed publisher apps' scheme names, in entry order, trimmed to the configuration's
    // limit. Ad requests never ask for it.
    std::vector<std::string> GetInstalledAndroidApps() const;
    // In place, and returned: by the current configuration's MaxInstalledApps (none: unchanged).
    static std::vector<std::string>& TrimForMaxAppInstalls(std::vector<std::string>& installedApps);

    bool ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void DestroyInterstitial();
    void ShowInterstitial();

    void HandleOnBannerLoaded();
    void HandleOnAdFailedToLoad(const std::string& sender, const std::string& message);
    void HandleOnInterstitialLoaded();
    void HandleCustomNativeAdLoaded(std::shared_ptr<platform::CustomNativeTemplateAd> nativeAd);
    void HandleCustomNativeAdFailedToLoad(const std::string& message);

  private:
    // The targeting every banner and interstitial request carries.
    platform::AdRequest TargetingRequest() const;
    void ApplyAdTexture(const std::shared_ptr<platform::CustomNativeTemplateAd>& nativeAd);

    std::shared_ptr<DFPGameConfiguration> dfpGameConfig_;
    bool initialized_ = false;
    // Kept until its answer.
    std::shared_ptr<platform::AdLoader> adLoader_;
};

}  // namespace Vorta
