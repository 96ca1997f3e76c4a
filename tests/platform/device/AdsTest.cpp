#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/AdLoader.h"
#include "platform/device/BannerView.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/InterstitialAd.h"
#include "platform/device/MarketingAnalytics.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

using Extras = std::vector<std::pair<std::string, std::string>>;

class Ads : public ::testing::Test {
  protected:
    // Looks the system up on each call and dereferences it unchecked, relying on world to keep one
    // running.
    DeviceSystem& device() { return *DeviceSystem::Current(); }
    // Builds a profile in which everything but adFill has its default value.
    void SetFill(bool fill) { device().SetProfile({.adFill = fill}); }

    TestWorld world;
    // What each ad reported, in order.
    std::vector<std::string> events;
};

TEST_F(Ads, EachFormatLoadsOrFailsOnTheNextFrameAsFillSays) {
    for (bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "fill on" : "fill off");
        SetFill(fill);
        // Both rounds share one fixture, so the events of the first must go before the second is
        // compared.
        events.clear();
        auto banner = BannerView::Create("banner-unit", {300, 250}, AdPosition::Center);
        banner->OnAdLoaded.Subscribe([&] { events.push_back("banner loaded"); });
        banner->OnAdFailedToLoad.Subscribe([&](std::string m) { events.push_back("banner " + m); });
        auto interstitial = InterstitialAd::Create("interstitial-unit");
        interstitial->OnAdLoaded.Subscribe([&] { events.push_back("interstitial loaded"); });
        interstitial->OnAdFailedToLoad.Subscribe(
            [&](std::string m) { events.push_back("interstitial " + m); });
        auto loader = AdLoader::Create("native-unit", {"t1"});
        loader->OnCustomNativeTemplateAdLoaded.Subscribe(
            [&](std::shared_ptr<CustomNativeTemplateAd>) { events.push_back("native loaded"); });
        loader->OnAdFailedToLoad.Subscribe([&](std::string m) { events.push_back("native " + m); });

        banner->LoadAd({});
        interstitial->LoadAd({});
        loader->LoadAd({});
        // Loading must not answer within the call itself, or a handler could run before its caller
        // has finished.
        EXPECT_TRUE(events.empty());
        world.StepFrames(1);

        // The answers arrive in the order of the LoadAd calls, whether they succeed or fail.
        if (fill)
            EXPECT_EQ(events, (std::vector<std::string>{"banner loaded", "interstitial loaded",
                                                        "native loaded"}));
        else
            EXPECT_EQ(events, (std::vector<std::string>{"banner No fill", "interstitial No fill",
                                                        "native No fill"}));
        EXPECT_EQ(banner->isLoaded(), fill);
        EXPECT_EQ(interstitial->IsLoaded(), fill);
    }
}

TEST_F(Ads, EveryRequestIsRecordedWithItsExtrasInOrder) {
    auto request = AdRequest::Builder()
                       .TagForChildDirectedTreatment(true)
                       .AddExtra("app", "true")
                       .AddExtra("plat", "phone")
                       .AddExtra("installed", "none")
                       .Build();
    // Both ads here are temporaries that are gone after their statement. The records stay with the
    // device and can be checked without them.
    BannerView::Create("banner-unit", {600, 400}, AdPosition::Center)->LoadAd(request);
    AdLoader::Create("native-unit", {"t1", "t2"})->LoadAd({});

    const auto& records = device().adRequests();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].format, AdFormat::Banner);
    EXPECT_EQ(records[0].adUnitId, "banner-unit");
    EXPECT_TRUE(records[0].request.tagForChildDirectedTreatment);
    EXPECT_EQ(records[0].request.extras,
              (Extras{{"app", "true"}, {"plat", "phone"}, {"installed", "none"}}));
    EXPECT_EQ(records[1].format, AdFormat::CustomNative);
    EXPECT_EQ(records[1].templateIds, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_FALSE(records[1].request.tagForChildDirectedTreatment);
    EXPECT_TRUE(records[1].request.extras.empty());
}

TEST_F(Ads, BannerShowsHidesAndFallsSilentOnceDestroyed) {
    auto banner = BannerView::Create("banner-unit", {300, 250}, AdPosition::Center);
    EXPECT_TRUE(banner->isVisible()) << "a new view shows, as the SDK's does";
    banner->OnAdLoaded.Subscribe([&] { events.push_back("loaded"); });
    banner->LoadAd({});
    // No frame has been stepped yet, so showing and hiding work whether or not the ad has been
    // answered.
    banner->Hide();
    EXPECT_FALSE(banner->isVisible());
    banner->Show();
    EXPECT_TRUE(banner->isVisible());

    // The request is still waiting at this point, so the next frame comes with an answer that must
    // not be delivered.
    banner->Destroy();
    world.StepFrames(1);
    EXPECT_TRUE(events.empty()) << "a destroyed view hears no answer";
    banner->Show();
    EXPECT_FALSE(banner->isVisible());
    banner->LoadAd({});
    // The second LoadAd leaves no record: the one request counted here was made before Destroy.
    EXPECT_EQ(device().adRequests().size(), 1u);
}

TEST_F(Ads, ReleasedAdsAreNotAnswered) {
    // The returned pointer is the only owner, so the view is freed at the end of this statement
    // while its request is still waiting.
    BannerView::Create("banner-unit", {300, 250}, AdPosition::Center)->LoadAd({});
    world.StepFrames(1);  // must not touch the freed view
    EXPECT_EQ(device().adRequests().size(), 1u);
}

TEST_F(Ads, InterstitialShowsOnceLoadedAndClosesOnTheNextFrame) {
    auto ad = InterstitialAd::Create("interstitial-unit");
    ad->OnAdClosed.Subscribe([&] { events.push_back("closed"); });
    // Showing too early does not throw or wait for the load: it logs a message and the ad stays
    // off screen.
    ad->Show();
    EXPECT_FALSE(ad->isShowing());
    EXPECT_TRUE(world.log().Contains("[InterstitialAd] Show before the ad has loaded"));

    ad->LoadAd({});
    world.StepFrames(1);
    ad->Show();
    EXPECT_TRUE(ad->isShowing());
    // Show uses up the loaded ad at once, so IsLoaded turns false while the ad is still on screen.
    EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
    EXPECT_TRUE(events.empty());
    // The ad closes by itself one frame after Show, with no further call.
    world.StepFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(ad->isShowing());
}

TEST_F(Ads, NativeAdServesTheProfileContentUnderTheFirstTemplate) {
    device().SetProfile({.nativeAd = {.texts = {{"Headline", "Watch now"}},
                                      .images = {{"MainImage", "Ads/main"}}}});
    // Shares ownership of the ad, so its content can still be read after the callback has
    // returned.
    std::shared_ptr<CustomNativeTemplateAd> served;
    auto loader = AdLoader::Create("native-unit", {"t1", "t2"});
    loader->OnCustomNativeTemplateAdLoaded.Subscribe(
        [&](std::shared_ptr<CustomNativeTemplateAd> ad) { served = ad; });
    loader->LoadAd({});
    world.StepFrames(1);

    ASSERT_TRUE(served);
    // The request lists two templates and the profile names neither, so the first in the list is
    // used.
    EXPECT_EQ(served->GetCustomTemplateId(), "t1");
    EXPECT_EQ(served->GetText("Headline"), "Watch now");
    EXPECT_EQ(served->GetImage("MainImage"), "Ads/main");
    // A text the profile does not have reads as empty and is not an error.
    EXPECT_EQ(served->GetText("Body"), "");
}

TEST_F(Ads, ADestroyedInterstitialNeitherLoadsNorHearsItsAnswer) {
    auto ad = InterstitialAd::Create("interstitial-unit");
    ad->OnAdLoaded.Subscribe([&] { events.push_back("loaded"); });
    ad->LoadAd({});
    ad->Destroy();
    world.StepFrames(1);
    EXPECT_TRUE(events.empty());
    ad->LoadAd({});
    EXPECT_TRUE(world.log().Contains("[InterstitialAd] a destroyed ad cannot load"));
    // The refused load leaves only the log line. The single record comes from the load before
    // Destroy.
    EXPECT_EQ(device().adRequests().size(), 1u);
    EXPECT_EQ(device().adRequests()[0].format, AdFormat::Interstitial);
}

TEST(MarketingAnalyticsStandIn, RecordsEveryCallInOrderWithItsContext) {
    TestWorld world;
    MarketingAnalytics::SetApplicationContext();
    MarketingAnalytics::CollectLifecycleData({{"appname", "Game"}, {"sdkversion", "1:2"}});
    MarketingAnalytics::PauseCollectingLifecycleData();
    MarketingAnalytics::TrackAction("complete_level", {{"score", "12"}});

    using Kind = AnalyticsCall::Kind;
    const auto& calls = DeviceSystem::Current()->analyticsCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::SetApplicationContext);
    EXPECT_EQ(calls[1].kind, Kind::CollectLifecycleData);
    EXPECT_EQ(calls[1].context, (AnalyticsContext{{"appname", "Game"}, {"sdkversion", "1:2"}}));
    EXPECT_EQ(calls[2].kind, Kind::PauseCollectingLifecycleData);
    // A call that takes no context is recorded with an empty one and does not inherit that of the
    // call before.
    EXPECT_TRUE(calls[2].context.empty());
    EXPECT_EQ(calls[3].kind, Kind::TrackAction);
    EXPECT_EQ(calls[3].action, "complete_level");
    EXPECT_EQ(calls[3].context, (AnalyticsContext{{"score", "12"}}));
}

}  // namespace
}  // namespace platform::testing
