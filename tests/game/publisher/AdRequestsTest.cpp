/*
 * Checks what the ads client sends and shows once it has a configuration entry, and how it behaves
 * before that. Tests hand the client an entry through Initialize, make requests, and read them
 * back from the test device's record; stepping a frame lets the device's answers arrive, so that
 * ads load, show or fail. The last tests run the component that shows a loaded banner between
 * fades and then moves to the next scene. The client and the record last for the whole test, so
 * cases in a loop see what earlier ones left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/publisher/DFP.h"
#include "game/publisher/DFPConfiguration.h"
#include "game/publisher/DFPKeyValues.h"
#include "game/publisher/DFPManager.h"
#include "game/publisher/PublisherFolder.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/Reachability.h"
#include "platform/loop/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"

namespace Vorta {
namespace {

using Extras = std::vector<std::pair<std::string, std::string>>;
using platform::AdFormat;

// Fills what a request needs. `pairs` may be null for an entry without a list, which differs from
// an empty one; of the thresholds just those for time spent are set.
std::shared_ptr<DFPGameConfiguration> Entry(std::shared_ptr<std::vector<DFPKeyValue>> pairs) {
    auto entry = std::make_shared<DFPGameConfiguration>();
    entry->GameName = "Vorta";
    entry->AdUnitId = "/1/vorta";
    entry->Promo = "vorta-promo";
    entry->TimeSpentThresholds = std::make_shared<std::vector<int>>(std::vector<int>{10});
    entry->KeyValuePairs = std::move(pairs);
    return entry;
}

std::shared_ptr<std::vector<DFPKeyValue>> Pairs(std::vector<DFPKeyValue> pairs) {
    return std::make_shared<std::vector<DFPKeyValue>>(std::move(pairs));
}

// The ads client of a fresh world, on a resource folder whose build list has "Next", with a
// configuration manager started without an ads host so that tests hand it a configuration.
class AdRequests : public ::testing::Test {
  protected:
    AdRequests() : world(resources.Path()) {
        world.LoadScene(R"({"name": "Start", "objects": [{"name": "Ads", "components": [
            {"type": "Vorta.DFPManager", "fields": {"GameName": "Vorta"}}]}]})");
        world.StepFrames(1);
        client = DFP::Instance();
        client->isPhone = true;
    }
    platform::DeviceSystem& device() { return *platform::DeviceSystem::Current(); }
    // Keeps the order of sending, so back() is the latest request. The record grows over the whole
    // test; loops either look at the back or compare counts.
    std::vector<platform::AdRequestRecord> Sent(AdFormat format) {
        std::vector<platform::AdRequestRecord> sent;
        for (const auto& record : device().adRequests())
            if (record.format == format) sent.push_back(record);
        return sent;
    }

    // Declared before the world, whose construction reads this folder's path.
    testing::PublisherFolder resources;
    platform::testing::TestWorld world;
    std::shared_ptr<DFP> client;
};

TEST_F(AdRequests, ChildDirectedRequestsCarryOnlyTheFixedTargetingInOrder) {
    // Publisher apps are installed and the counters have history: none of it is sent.
    device().SetProfile({.installedPackages = {"com.pub.other"}});
    DFPManager::Instance()->Config = std::make_shared<DFPConfiguration>();
    platform::Prefs::SetInt(DFPKeyValues::timespent, 50);
    struct Case {
        bool phone;
        std::string plat;
    };
    for (const Case& c : {Case{true, "phone"}, Case{false, "tab"}}) {
        SCOPED_TRACE(c.plat);
        client->isPhone = c.phone;
        client->debugString = "prod";
        client->Initialize(Entry(Pairs({{"section", "games"}, {"age", "kids"}})));
        client->RequestBanner();
        auto counters = DFPKeyValues::Instance();
        // Loaded so that the counters hold a value, 50 minutes against the threshold 10, that
        // would show up in the extras if it were sent.
        counters->LoadValues(client->DFPGameConfig());
        client->RequestInterstitial(counters);
        // Order matters in this comparison. The entry's own pairs come first, followed by the
        // fixed ones: `plat` from isPhone, `appmode` from debugString and `game` from the entry's
        // Promo.
        const Extras expected = {{"section", "games"}, {"age", "kids"},
                                 {"app", "true"},      {"plat", c.plat},
                                 {"appmode", "prod"},  {"game", "vorta-promo"}};
        for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial}) {
            SCOPED_TRACE(int(format));
            const auto sent = Sent(format);
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back().adUnitId, "/1/vorta");
            EXPECT_TRUE(sent.back().request.tagForChildDirectedTreatment);
            EXPECT_EQ(sent.back().request.extras, expected);
        }
    }
}

TEST_F(AdRequests, TheBannerIsCentredAndSizedForPhoneOrTablet) {
    client->Initialize(Entry(Pairs({{"k", "v"}})));
    struct Case {
        bool phone;
        int width, height;
    };
    std::shared_ptr<platform::BannerView> previous;
    for (const Case& c : {Case{true, 300, 250}, Case{false, 600, 400}}) {
        SCOPED_TRACE(c.width);
        client->isPhone = c.phone;
        client->RequestBanner();
        ASSERT_TRUE(client->bannerView);
        EXPECT_EQ(client->bannerView->size().width, c.width);
        EXPECT_EQ(client->bannerView->size().height, c.height);
        EXPECT_EQ(client->bannerView->position(), platform::AdPosition::Center);
        if (previous) {
            EXPECT_TRUE(previous->isDestroyed()) << "a new banner replaces the old";
        }
        // Holding the old view keeps the object alive after the client has let go of it, so its
        // destroyed state can still be read.
        previous = client->bannerView;
    }
}

TEST_F(AdRequests, AnEmptyPairListStopsBannersAndOnlyAMissingOneStopsInterstitials) {
    struct Case {
        const char* name;
        std::shared_ptr<std::vector<DFPKeyValue>> pairs;
        bool interstitialSent;
    };
    const Case cases[] = {{"empty list", Pairs({}), true}, {"no list", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t interstitials = Sent(AdFormat::Interstitial).size();
        client->Initialize(Entry(c.pairs));
        client->RequestBanner();
        client->RequestInterstitial(DFPKeyValues::Instance());
        EXPECT_TRUE(Sent(AdFormat::Banner).empty());
        EXPECT_EQ(Sent(AdFormat::Interstitial).size() - interstitials,
                  c.interstitialSent ? 1u : 0u);
    }
    EXPECT_TRUE(world.log().Contains("key values are empty!"));
    EXPECT_TRUE(world.log().Contains("key values are empty or null!"));
    client->RequestInterstitial(nullptr);
    EXPECT_TRUE(world.log().Contains("DFPKeyValues are NULL! Not sending ad request."));
}

// Four requests give four log lines but fill just two slots, one for each format. The second
// interstitial carries null counters, so the check on KeyValues shows that it did not replace the
// first.
TEST_F(AdRequests, EarlyRequestsWaitOneEachAndInitialisationSendsOnlyTheBanner) {
    client->RequestBanner();
    client->RequestBanner();
    client->RequestInterstitial(DFPKeyValues::Instance());
    client->RequestInterstitial(nullptr);
    EXPECT_EQ(world.log().Count("DFPGameConfiguration not initialized!"), 4);
    EXPECT_TRUE(device().adRequests().empty());
    ASSERT_TRUE(client->queuedInterstitialAd);
    EXPECT_EQ(client->queuedInterstitialAd->KeyValues, DFPKeyValues::Instance())
        << "the first request stays queued";

    // A null entry leaves the queue as it was, so the banner can still go out once a real entry
    // comes.
    client->Initialize(nullptr);
    EXPECT_TRUE(world.log().Contains("game config is null"));
    EXPECT_FALSE(client->Initialized());
    EXPECT_TRUE(client->queuedBannerAd);

    client->Initialize(Entry(Pairs({{"k", "v"}})));
    EXPECT_EQ(Sent(AdFormat::Banner).size(), 1u);
    EXPECT_TRUE(Sent(AdFormat::Interstitial).empty()) << "the queued interstitial is dropped";
    EXPECT_FALSE(client->queuedBannerAd);
    EXPECT_FALSE(client->queuedInterstitialAd);
}

TEST_F(AdRequests, ALoadedBannerHidesUntilShownAndAnInterstitialShowsItself) {
    client->Initialize(Entry(Pairs({{"k", "v"}})));
    // ShowBanner returns whether there is a loaded banner to show.
    EXPECT_FALSE(client->ShowBanner()) << "nothing loaded yet";
    client->RequestBanner();
    client->RequestInterstitial(DFPKeyValues::Instance());
    world.StepFrames(1);
    EXPECT_TRUE(client->bannerLoaded);
    EXPECT_FALSE(client->bannerView->isVisible());
    EXPECT_TRUE(client->interstitial->isShowing());
    EXPECT_TRUE(client->ShowBanner());
    EXPECT_TRUE(client->bannerView->isVisible());
    client->HideBanner();
    EXPECT_FALSE(client->bannerView->isVisible());

    // From here on the device has no ad to give. The new request replaces the loaded banner, so
    // ShowBanner turns false again instead of showing the old one.
    device().SetProfile({.adFill = false});
    client->RequestBanner();
    world.StepFrames(1);
    EXPECT_FALSE(client->ShowBanner());
    EXPECT_TRUE(world.log().Contains("HandleOnAdFailedToLoad: BannerView No fill"));
}

TEST_F(AdRequests, InstalledAppsAreTheFirstOnesInEntryOrderWithinTheLimit) {
    device().SetProfile({.installedPackages = {"com.pub.c", "com.pub.a", "com.pub.b"}});
    auto config = std::make_shared<DFPConfiguration>();
    config->GameConfigs = std::make_shared<std::vector<std::shared_ptr<DFPGameConfiguration>>>();
    // Installed order is c, a, b and entry order is a, missing, b, c. The result follows the
    // entries, skips the package that is not installed and is then cut: a limit of 2 leaves a and
    // b.
    for (const char* name : {"a", "missing", "b", "c"}) {
        auto entry = std::make_shared<DFPGameConfiguration>();
        entry->PackageName = std::string("com.pub.") + name;
        entry->SchemeName = std::string(name) + "://";
        config->GameConfigs->push_back(entry);
    }
    DFPManager::Instance()->Config = config;
    struct Case {
        int most;
        std::vector<std::string> installed;
    };
    // Both negative limits mean no limit, 0 means no apps, and a limit equal to the number found
    // cuts nothing.
    const Case cases[] = {{-1, {"a://", "b://", "c://"}},
                          {-5, {"a://", "b://", "c://"}},
                          {0, {}},
                          {2, {"a://", "b://"}},
                          {3, {"a://", "b://", "c://"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.most);
        config->MaxInstalledApps = c.most;
        EXPECT_EQ(client->GetInstalledAndroidApps(), c.installed);
    }
    // Without a configuration there is no limit to apply, so trimming returns the list unchanged,
    // and no packages to look for, so the installed list is empty.
    DFPManager::Instance()->Config.reset();
    std::vector<std::string> apps = {"x://"};
    EXPECT_EQ(DFP::TrimForMaxAppInstalls(apps), std::vector<std::string>{"x://"});
    EXPECT_TRUE(client->GetInstalledAndroidApps().empty());
}

TEST_F(AdRequests, ANativeAdPutsItsMainImageOnTheParentsSharedMaterial) {
    device().SetProfile({.nativeAd = {.texts = {{"Headline", "Watch now"}},
                                      .images = {{"MainImage", "Ads/main"}}}});
    platform::GameObject* board = world.Create("Board");
    auto* renderer = board->AddComponent<platform::MeshRenderer>();
    platform::Material material("Mobile/Diffuse");
    renderer->SetSharedMaterial(&material);

    // Two refusals come first: no entry yet, then an entry but no template ids. Neither leaves a
    // request in the record, so the single one found later is the component's.
    client->LoadCustomNativeTemplateAd(board, "/1/native", {"t1"});
    EXPECT_TRUE(world.log().Contains("DFPGameConfiguration not initialized!"));
    client->Initialize(Entry(Pairs({{"k", "v"}})));
    client->LoadCustomNativeTemplateAd(board, "/1/native", {});
    EXPECT_TRUE(world.log().Contains("LoadCustomNativeTemplateAd no template ids provided!"));
    EXPECT_TRUE(Sent(AdFormat::CustomNative).empty());

    world.LoadScene(R"({"name": "Native", "objects": [{"name": "Frame", "children": [
        {"name": "Ad", "components": [{"type": "Vorta.ApplyNativeAd",
            "fields": {"AdUnitId": "/1/native", "TemplateIds": ["t1", "t2"]}}]}]}]})");
    platform::GameObject* frame = platform::GameObject::Find("Frame");
    auto* frameRenderer = frame->AddComponent<platform::MeshRenderer>();
    frameRenderer->SetSharedMaterial(&material);
    world.StepFrames(2);
    const auto sent = Sent(AdFormat::CustomNative);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].templateIds, (std::vector<std::string>{"t1", "t2"}));
    // Unlike banners and interstitials, a native request carries neither the child-directed tag
    // nor the extras.
    EXPECT_FALSE(sent[0].request.tagForChildDirectedTreatment);
    EXPECT_TRUE(sent[0].request.extras.empty());
    EXPECT_EQ(client->adObject.Get(), frame);
    EXPECT_EQ(client->headline, "Watch now");
    ASSERT_TRUE(client->mainImageTexture);
    // The material is shared, so the texture is set on the very object the test owns. The client
    // holds the texture too, and the pointers have to match.
    EXPECT_EQ(material.GetTexture("_MainTex"), client->mainImageTexture.get());
    EXPECT_EQ(material.GetTexture("_MainTex")->name(), "Ads/main");
}

// The banner scene, with "Next" after it.
class BannerScene : public AdRequests {
  protected:
    void Load() {
        world.LoadScene(R"({"name": "Banner", "objects": [
            {"name": "Background", "transform": {"type": "RectTransform"},
             "components": [{"type": "Image", "id": 1}]},
            {"name": "Banner", "components": [{"type": "Vorta.BannerOnLoad",
                "fields": {"NextScene": "Next", "backgroundImage": {"ref": 1}}}]}]})");
        background = platform::GameObject::Find("Background")->GetComponent<platform::Image>();
        shown = platform::Time::time();
    }
    // Has to run before Load where a banner is wanted, as the scene moves on at once when none is
    // loaded.
    void LoadBanner() {
        client->Initialize(Entry(Pairs({{"k", "v"}})));
        client->RequestBanner();
        world.StepFrames(1);
        ASSERT_TRUE(client->bannerLoaded);
    }
    bool Left() const { return platform::SceneManager::GetActiveScene().name() == "Next"; }
    // The red channel stands for the whole fade, 0 for dark and 1 for full brightness. Not to be
    // called once the scene has gone, as `background` is then empty.
    float Brightness() const { return background->color().r; }

    platform::Ref<platform::Image> background;
    double shown = 0.0;
};

TEST_F(BannerScene, ShowsTheBannerBetweenFadesForFiveSeconds) {
    LoadBanner();
    Load();
    // At 0.4 s the background is still black, with the banner already visible.
    world.StepSeconds(0.4);
    EXPECT_EQ(Brightness(), 0.f);
    EXPECT_TRUE(client->bannerView->isVisible());
    world.StepSeconds(0.35);
    EXPECT_GT(Brightness(), 0.2f);
    EXPECT_LT(Brightness(), 0.8f) << "half-way through the fade in";
    // 0.4 + 0.35 + 3.0 = 3.75 s: fully bright and still well short of the 6.5 s at which the scene
    // leaves.
    world.StepSeconds(3.0);
    EXPECT_EQ(Brightness(), 1.f);
    EXPECT_FALSE(Left());
    float last = 1.f;
    // Reads the brightness before each step, so `last` is the value of the final frame in the
    // banner scene. The 8 s limit ends the loop if the scene does not leave.
    while (!Left() && platform::Time::time() - shown < 8.0) {
        last = Brightness();
        world.StepFrames(1);
    }
    ASSERT_TRUE(Left());
    const double took = platform::Time::time() - shown;
    EXPECT_GE(took, 6.5);
    EXPECT_LT(took, 6.5 + 0.2) << "6.5 s plus frame times";
    EXPECT_LT(last, 0.1f) << "faded out before leaving";
    EXPECT_FALSE(background) << "the scene went";
    EXPECT_FALSE(client->bannerView->isVisible()) << "hidden when the scene goes";
}

TEST_F(BannerScene, WithoutABannerOrANetworkItMovesOnAtOnce) {
    struct Case {
        const char* name;
        bool banner;
        platform::NetworkReachability reach;
    };
    // The case without a banner has to come first: the client is shared by the cases, and
    // LoadBanner leaves it with a loaded banner.
    const Case cases[] = {
        {"no banner loaded", false, platform::NetworkReachability::ReachableViaLocalAreaNetwork},
        {"no network", true, platform::NetworkReachability::NotReachable},
    };
    int loads = 0;
    platform::SceneManager::sceneLoaded().Subscribe([&](platform::Scene) { ++loads; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.banner) LoadBanner();
        // Set after the banner has loaded, so the network is the one thing missing.
        device().SetProfile({.reachability = c.reach});
        const int before = loads;
        Load();
        world.StepFrames(1);
        // The one load counted goes with the change to "Next"; a second would mean the component
        // moved on twice.
        EXPECT_EQ(loads, before + 1);
        EXPECT_TRUE(Left());
    }
}

}  // namespace
}  // namespace Vorta
