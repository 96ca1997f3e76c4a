/*
 * Sends banner, interstitial and native ad requests for one game's configuration entry and reacts
 * to the SDK's answers. Initialize has to come first: until then banner and interstitial requests
 * are queued and native ones dropped. A loaded banner is held hidden until ShowBanner, a loaded
 * interstitial is shown at once, and a loaded native ad has its texture put on the remembered
 * object. The installed-app list is built separately from the manager's full configuration, not
 * from this entry.
 */
#include "game/publisher/DFP.h"

#include "game/publisher/CheckURLExists.h"
#include "game/publisher/DFPManager.h"
#include "platform/log/Log.h"
#include "platform/loop/ApplicationObjects.h"
#include "platform/render/MeshRenderer.h"

namespace Vorta {
namespace {

constexpr char kNotInitialized[] = "[DFP] DFPGameConfiguration not initialized!";
// The size is picked from isPhone when the banner is requested, so isPhone has to be set before
// that; later changes do not resize an existing view.
constexpr platform::AdSize kPhoneBanner{300, 250};
constexpr platform::AdSize kTabletBanner{600, 400};

// Looked up on each call, so a configuration that arrives or changes later is seen. Null when
// there is no manager or it has no configuration.
std::shared_ptr<DFPConfiguration> CurrentConfig() {
    DFPManager* manager = DFPManager::Instance();
    return manager ? manager->Config : nullptr;
}

}  // namespace

using platform::Log;

std::shared_ptr<DFP> DFP::Instance() {
    return platform::ApplicationObjects::Get<DFP>();
}

void DFP::Initialize(std::shared_ptr<DFPGameConfiguration> gameConfig) {
    if (!gameConfig) {
        Log::Warning("[DFP] game config is null");
        dfpGameConfig_.reset();
        return;
    }
    dfpGameConfig_ = std::move(gameConfig);
    // Has to be set before the queue is sent, or RequestBanner would just queue the request again.
    initialized_ = true;
    SendQueuedAds();
}

void DFP::SendQueuedAds() {
    if (queuedBannerAd) {
        // Emptied before the request: if this runs before initialisation, RequestBanner can queue
        // a fresh one, which clearing afterwards would throw away.
        queuedBannerAd.reset();
        RequestBanner();
    }
    queuedInterstitialAd.reset();
}

void DFP::RequestBanner() {
    if (!initialized_) {
        Log::Warning(kNotInitialized);
        if (!queuedBannerAd) queuedBannerAd = BannerAdRequest{platform::AdPosition::Center};
        return;
    }
    DestroyBanner();
    // The old banner's loaded state must not carry over, or ShowBanner would try to show a view
    // that has no ad yet.
    bannerLoaded = false;
    bannerView = platform::BannerView::Create(dfpGameConfig_->AdUnitId,
                                              isPhone ? kPhoneBanner : kTabletBanner,
                                              platform::AdPosition::Center);
    // Subscribed before LoadAd so that no answer is missed. The handlers hold a bare this, so the
    // client has to outlive the view.
    bannerView->OnAdLoaded.Subscribe([this] { HandleOnBannerLoaded(); });
    bannerView->OnAdFailedToLoad.Subscribe(
        [this](std::string message) { HandleOnAdFailedToLoad("BannerView", message); });
    // Without pairs the view exists but is never loaded, so bannerLoaded stays false and
    // ShowBanner keeps returning false.
    if (!dfpGameConfig_->KeyValuePairs || dfpGameConfig_->KeyValuePairs->empty()) {
        Log::Warning("[DFP] key values are empty!");
        return;
    }
    bannerView->LoadAd(TargetingRequest());
}

void DFP::RequestInterstitial(std::shared_ptr<DFPKeyValues> keyValues) {
    if (!initialized_) {
        Log::Warning(kNotInitialized);
        if (!queuedInterstitialAd) queuedInterstitialAd = InterstitialAdRequest{keyValues};
        return;
    }
    // The counters only decide whether a request is made; TargetingRequest does not read them.
    if (!keyValues) {
        Log::Warning("[DFP] DFPKeyValues are NULL! Not sending ad request.");
        return;
    }
    interstitial = platform::InterstitialAd::Create(dfpGameConfig_->AdUnitId);
    interstitial->OnAdLoaded.Subscribe([this] { HandleOnInterstitialLoaded(); });
    // Unlike for the banner, an empty list is accepted here: the request then carries just the
    // four extras that TargetingRequest adds itself.
    if (!dfpGameConfig_->KeyValuePairs) {
        Log::Warning("[DFP] key values are empty or null!");
        return;
    }
    interstitial->LoadAd(TargetingRequest());
}

// The counters' buckets and the installed apps are behavioural data: a request that says its
// user may be a child does not hand them to the ad network.
platform::AdRequest DFP::TargetingRequest() const {
    // Needs a configuration entry with a non-null pair list; both callers check the list before
    // they get here.
    platform::AdRequest::Builder builder;
    builder.TagForChildDirectedTreatment(true);
    for (const DFPKeyValue& pair : *dfpGameConfig_->KeyValuePairs)
        builder.AddExtra(pair.key, pair.value);
    builder.AddExtra("app", "true")
        .AddExtra("plat", isPhone ? "phone" : "tab")
        .AddExtra("appmode", debugString)
        .AddExtra("game", dfpGameConfig_->Promo);
    return builder.Build();
}

void DFP::LoadCustomNativeTemplateAd(platform::GameObject* go, const std::string& adUnitId,
                                     const std::vector<std::string>& templateIds) {
    if (!initialized_) {
        Log::Warning(kNotInitialized);
        return;
    }
    // One target is remembered at a time: a later call replaces both the object and the loader.
    adObject = go;
    if (templateIds.empty()) {
        Log::Warning("[DFP] LoadCustomNativeTemplateAd no template ids provided!");
        return;
    }
    adLoader_ = platform::AdLoader::Create(adUnitId, templateIds);
    adLoader_->OnCustomNativeTemplateAdLoaded.Subscribe(
        [this](std::shared_ptr<platform::CustomNativeTemplateAd> ad) {
            HandleCustomNativeAdLoaded(std::move(ad));
        });
    adLoader_->OnAdFailedToLoad.Subscribe(
        [this](std::string message) { HandleCustomNativeAdFailedToLoad(message); });
    adLoader_->LoadAd({});
}

void DFP::GetKeyValues() {
    keyValues = std::make_shared<DFPKeyValues>();
    keyValues->LoadValues(dfpGameConfig_);
}

std::vector<std::string> DFP::GetInstalledAndroidApps() const {
    const std::shared_ptr<DFPConfiguration> config = CurrentConfig();
    if (!config) return {};
    std::vector<std::string> installed;
    // Packages go in, scheme names come out: the installed packages are filtered first, then
    // mapped through the configuration.
    for (const std::string& package : config->GetPackages())
        if (CheckURLExists::AndroidAppInstalled(package)) installed.push_back(package);
    std::vector<std::string> schemes = config->GetSchemeNamesFromAndroidPackages(installed);
    // The trimmed reference points to the local vector, and returning by value copies it out
    // before that vector goes.
    return TrimForMaxAppInstalls(schemes);
}

std::vector<std::string>& DFP::TrimForMaxAppInstalls(std::vector<std::string>& installedApps) {
    const std::shared_ptr<DFPConfiguration> config = CurrentConfig();
    if (!config) return installedApps;
    const int most = config->MaxInstalledApps;
    // Any limit at or below UNLIMITED_APPS means no trimming. Otherwise the front of the list is
    // kept: with a limit of 2, five names become the first two, and a shorter list is left alone.
    if (most <= DFPConfiguration::UNLIMITED_APPS) return installedApps;
    if (std::size_t(most) < installedApps.size()) installedApps.resize(std::size_t(most));
    return installedApps;
}

bool DFP::ShowBanner() {
    // False tells the caller that there is nothing to show; BannerOnLoad then moves on to the next
    // scene.
    if (!bannerLoaded || !bannerView) return false;
    bannerView->Show();
    return true;
}

void DFP::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void DFP::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
}

void DFP::DestroyInterstitial() {
    if (interstitial) interstitial->Destroy();
}

void DFP::ShowInterstitial() {
    // Does nothing when no interstitial was requested or its ad has not arrived.
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void DFP::HandleOnBannerLoaded() {
    // Keeps the new banner off the screen until ShowBanner is called, which BannerOnLoad does in
    // its own scene.
    HideBanner();
    bannerLoaded = true;
}

void DFP::HandleOnAdFailedToLoad(const std::string& sender, const std::string& message) {
    Log::Warning("[DFP] HandleOnAdFailedToLoad: " + sender + " " + message);
}

void DFP::HandleOnInterstitialLoaded() {
    // Interstitials are not held back: asking for one means it appears as soon as it has loaded.
    ShowInterstitial();
}

void DFP::HandleCustomNativeAdLoaded(std::shared_ptr<platform::CustomNativeTemplateAd> nativeAd) {
    ApplyAdTexture(nativeAd);
}

void DFP::HandleCustomNativeAdFailedToLoad(const std::string& message) {
    Log::Warning("[DFP] HandleCustomNativeAdFailedToLoad: " + message);
}

void DFP::ApplyAdTexture(const std::shared_ptr<platform::CustomNativeTemplateAd>& nativeAd) {
    if (!nativeAd) {
        Log::Warning("[DFP] nativeAd is NULL!");
        return;
    }
    // Held in a member because the material below gets only a bare pointer to the texture. Image
    // and headline are stored even if the target is gone.
    mainImageTexture = nativeAd->GetImageTexture("MainImage");
    headline = nativeAd->GetText("Headline");
    platform::GameObject* target = adObject.Get();
    // The object may have been destroyed while the ad was loading; that is expected and not
    // logged.
    if (!target) return;
    auto* renderer = target->GetComponent<platform::MeshRenderer>();
    platform::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) {
        Log::Warning("[DFP] " + target->name() + " has no material for the native ad");
        return;
    }
    material->SetTexture("_MainTex", mainImageTexture.get());
}

}  // namespace Vorta
