/*
 * Drives the publisher's screens through small scenes written as JSON and steps the world frame by
 * frame to see what they do. The legal page tests click the terms, privacy and close buttons and
 * follow the web view from creation over page load and fade to closing, with the device profile
 * deciding how the page answers. The safe area tests change the screen and watch panel anchors and
 * two static events, which outlive a test and so need resetting and unsubscribing. The rest time a
 * loader's rotation and the ad prompt's move to its next scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/publisher/LoaderRing.h"
#include "game/publisher/PPToUCanvasHelper.h"
#include "game/publisher/PrivacyButton.h"
#include "game/publisher/PublisherFolder.h"
#include "game/publisher/QXPopup.h"
#include "game/publisher/QXPrompt.h"
#include "game/publisher/TermsButton.h"
#include "game/publisher/WebViewModalPresenter.h"
#include "platform/core/SceneManager.h"
#include "platform/device/DeviceSystem.h"
#include "platform/loop/Time.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"

namespace Vorta {
namespace {

using platform::WebView;

// The legal object with its modal canvas, closed, and a terms and a privacy button in the
// scene. The host is the loopback server, which has no pages: the legal check fails and
// the page cache keeps the packaged texts; the web view's page answers come from the
// device profile.
class LegalPages : public ::testing::Test {
  protected:
    // The numbers tie the scene together: the presenter has id 6 and refers to the web view area,
    // close button and header by 3, 4 and 5, and the close button's onClick refers back to 6. A
    // click on "Close" thus reaches OnCloseButtonClicked through the scene's own listener, not
    // through code in the test.
    LegalPages() {
        world.LoadScene(R"({"name": "Agreement", "objects": [
            {"name": "Legal", "components": [
                {"type": "Canvas", "enabled": false}, {"type": "Vorta.QXPopup"},
                {"type": "Vorta.WebViewModalPresenter", "id": 6, "fields": {"_webViewReference": {"ref": 3},
                    "_closeButton": {"ref": 4}, "_headerText": {"ref": 5}}}],
             "children": [{"name": "SafeArea", "transform": {"type": "RectTransform"}, "children": [
                {"name": "WebViewArea", "id": 3, "transform": {"type": "RectTransform"}},
                {"name": "Header", "id": 5, "transform": {"type": "RectTransform"},
                 "components": [{"type": "Text"}]},
                {"name": "Close", "id": 4, "transform": {"type": "RectTransform"},
                 "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
                    {"target": {"ref": 6}, "method": "OnCloseButtonClicked"}]}}]}]}]},
            {"name": "Terms", "components": [{"type": "Button"}, {"type": "Vorta.TermsButton"}]},
            {"name": "Privacy", "components": [{"type": "Button"}, {"type": "Vorta.PrivacyButton"}]}
        ]})");
        presenter = world.world().FindObjectOfType<WebViewModalPresenter>(true);
        world.StepFrames(2);
    }

    // Sets how the legal page answers. The key is the address without an anchor, though the
    // buttons open it with one, so one entry serves both sections.
    void SetPage(int status, std::string error = "") {
        platform::DeviceSystem::Current()->SetProfile(
            {.webPages = {{page, platform::WebPageAnswer{status, std::move(error)}}}});
    }
    // Invokes the listeners directly, with no touch or hit test, so the open canvas does not block
    // the other buttons.
    static void Click(const char* name) {
        platform::GameObject::Find(name)->GetComponent<platform::Button>()->onClick().Invoke();
    }
    bool CanvasOpen() const { return presenter->GetComponent<platform::Canvas>()->enabled(); }
    // Null while no page is open, so tests ask again after each opening or closing instead of
    // keeping the pointer.
    WebView* View() const { return presenter->_webView.Get(); }

    // The order of these members matters: the folder is built with the server's address and the
    // world with the folder's path. Destruction runs the other way, so the world goes before the
    // files and the server it was set up with.
    platform::LoopbackHttpServer server;
    testing::PublisherFolder resources{server.BaseUrl()};
    platform::testing::TestWorld world{resources.Path()};
    const std::string page = server.BaseUrl() + QXPopup::LEGAL_PAGE_PATH;
    WebViewModalPresenter* presenter = nullptr;
};

TEST_F(LegalPages, OnlineAPageLoadsShowsAndJumpsToItsSection) {
    struct Case {
        const char* button;
        std::string header;
        std::string anchor;
    };
    const Case cases[] = {
        {"Terms", "TERMS OF USE", "textBox_tou_a"},
        {"Privacy", "PRIVACY POLICY", "textBox_priv_a"},
    };
    // Both buttons share one presenter, so the second round also shows that closing left it ready
    // for another page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        WebView* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(CanvasOpen());
        EXPECT_EQ(presenter->_headerText->text(), c.header);
        EXPECT_EQ(view->url(), page + "#" + c.anchor);
        EXPECT_FALSE(view->toolbarShown());
        EXPECT_EQ(view->frameReference(), presenter->_webViewReference.Get());
        EXPECT_FALSE(view->visible()) << "hidden until the page has finished";
        // One frame is enough for the page to finish and the view to show, but not for the fade,
        // so no script may have run yet.
        world.StepFrames(1);
        EXPECT_TRUE(view->visible());
        EXPECT_TRUE(view->scripts().empty()) << "the jump waits for the fade";
        world.StepSeconds(0.15);
        // The script carries just the anchor, such as '#textBox_tou_a', so it moves within the
        // loaded page instead of loading the address again.
        EXPECT_EQ(view->scripts(),
                  std::vector<std::string>{"window.location.href = '#" + c.anchor + "'"});
        Click("Close");
        EXPECT_FALSE(CanvasOpen());
        EXPECT_EQ(View(), nullptr);
    }
}

TEST_F(LegalPages, OfflineTheCachedTextShowsUnderTheSiteRootWithoutAJump) {
    platform::DeviceSystem::Current()->SetProfile(
        {.reachability = platform::NetworkReachability::NotReachable});
    // Replaces one text and leaves the other as packaged, so the two openings below show that each
    // button picks its own.
    QXPopup::Instance()->privacyHTML = "cached privacy";
    Click("Terms");
    world.StepSeconds(0.2);
    EXPECT_EQ(View()->html(), "packaged terms");
    // With HTML handed over directly, the address is the server's root and has no anchor; this is
    // also why no jump script is expected after the fade time.
    EXPECT_EQ(View()->url(), server.BaseUrl() + "/");
    EXPECT_TRUE(View()->visible());
    EXPECT_TRUE(View()->scripts().empty());
    Click("Close");
    Click("Privacy");
    world.StepSeconds(0.2);
    EXPECT_EQ(View()->html(), "cached privacy");
}

TEST_F(LegalPages, AFailedPageStaysHiddenAndTheCloseButtonStillWorks) {
    SetPage(404, "Not Found");
    Click("Privacy");
    // Longer than the 0.15 s after which a loaded page has jumped, so an empty script list means
    // that the jump was left out and not merely late.
    world.StepSeconds(0.2);
    EXPECT_TRUE(world.log().Contains("Something wrong in web view loading: Not Found"));
    EXPECT_FALSE(View()->visible());
    EXPECT_TRUE(CanvasOpen());
    EXPECT_TRUE(View()->scripts().empty());
    Click("Close");
    EXPECT_FALSE(CanvasOpen());
    EXPECT_EQ(View(), nullptr);
}

TEST_F(LegalPages, EachOpeningMakesANewWebViewAndTheBackKeyClosesIt) {
    Click("Terms");
    // A reference of its own, so the test can still ask about the first view after the presenter
    // has let go of it.
    platform::Ref<WebView> first(View());
    world.StepSeconds(0.2);
    EXPECT_TRUE(first->RequestClose()) << "the presenter lets it close";
    EXPECT_FALSE(CanvasOpen());
    EXPECT_EQ(View(), nullptr);
    // The presenter drops its pointer at once, but the view itself is gone only after the next
    // frame.
    world.StepFrames(1);
    EXPECT_FALSE(first);
    Click("Privacy");
    ASSERT_NE(View(), nullptr);
    world.StepSeconds(0.2);
    EXPECT_EQ(View()->scripts(),
              std::vector<std::string>{"window.location.href = '#textBox_priv_a'"});
}

// The address ends in a known anchor followed by a quote and a further statement. Pasted into the
// jump script, it would end the string early and run the rest, so the test wants no script at all
// for such an address.
TEST_F(LegalPages, NoTextFromThePageAddressReachesAScript) {
    Click("Terms");
    world.StepFrames(1);
    // The page navigated on its own before the fade ended.
    View()->LoadUrl(page + "#textBox_tou_a';document.cookie='x");
    world.StepSeconds(0.2);
    EXPECT_TRUE(View()->scripts().empty());
}

// The scene has the button but no QXPopup or presenter, so the click must end in a log line,
// without a null access and without creating a web view.
TEST(LegalPageButtons, WithoutTheLegalObjectAClickLogsAndDoesNothing) {
    platform::testing::TestWorld world;
    world.LoadScene(R"({"name": "Menu", "objects": [
        {"name": "Terms", "components": [{"type": "Button"}, {"type": "Vorta.TermsButton"}]}]})");
    world.StepFrames(1);
    platform::GameObject::Find("Terms")->GetComponent<platform::Button>()->onClick().Invoke();
    EXPECT_TRUE(world.log().Contains("[TermsButton] no legal object"));
    EXPECT_EQ(world.world().FindObjectOfType<WebView>(true), nullptr);
}

// Canvases with and without a "SafeArea" panel on a phone whose screen the tests turn.
class SafeArea : public ::testing::Test {
  protected:
    // The flag is static and would carry over from an earlier test; clearing it makes the helper
    // take its first screen values from the ones set here. The safe area leaves 100 pixels free at
    // the bottom and at the top: 100 + 1800 + 100 = 2000.
    SafeArea() {
        PPToUCanvasHelper::screenChangeVarsInitialized = false;
        platform::Screen::SetResolution(1000, 2000);
        platform::Screen::SetSafeArea({0.f, 100.f, 1000.f, 1800.f});
        orientationToken = PPToUCanvasHelper::onOrientationChange.Subscribe([this] { ++turned; });
        resolutionToken = PPToUCanvasHelper::onResolutionChange.Subscribe([this] { ++resized; });
    }
    // The events are static while the handlers capture this, so a handler left subscribed would
    // write to a destroyed fixture in the next test.
    ~SafeArea() override {
        PPToUCanvasHelper::onOrientationChange.Unsubscribe(orientationToken);
        PPToUCanvasHelper::onResolutionChange.Unsubscribe(resolutionToken);
    }

    // Loads one more scene with a single canvas and returns its helper. Canvases from earlier
    // calls stay, which lets a test hold several at once; names must differ, as the helper is
    // looked up by name.
    PPToUCanvasHelper* AddCanvas(const std::string& name, bool withPanel) {
        const std::string panel =
            withPanel
                ? R"(, "children": [{"name": "SafeArea", "transform": {"type": "RectTransform", "sizeDelta": [0, 0]}}])"
                : "";
        world.LoadScene(
            R"({"name": "S", "objects": [{"name": ")" + name +
            R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"},
                        {"type": "Vorta.PPToUCanvasHelper"}])" +
            panel + "}]}");
        return platform::GameObject::Find(name)->GetComponent<PPToUCanvasHelper>();
    }
    static std::pair<platform::Vector2, platform::Vector2> Anchors(PPToUCanvasHelper* helper) {
        auto* panel = helper->safeAreaTransform.Get();
        return {panel->anchorMin(), panel->anchorMax()};
    }

    platform::testing::TestWorld world;
    int turned = 0;
    int resized = 0;
    int orientationToken = 0;
    int resolutionToken = 0;
};

void ExpectAnchors(std::pair<platform::Vector2, platform::Vector2> anchors, platform::Vector2 min,
                   platform::Vector2 max) {
    EXPECT_FLOAT_EQ(anchors.first.x, min.x);
    EXPECT_FLOAT_EQ(anchors.first.y, min.y);
    EXPECT_FLOAT_EQ(anchors.second.x, max.x);
    EXPECT_FLOAT_EQ(anchors.second.y, max.y);
}

TEST_F(SafeArea, PanelsFollowTheSafeAreaAndOnlyATurnRaisesAnEvent) {
    PPToUCanvasHelper* first = AddCanvas("First", true);
    PPToUCanvasHelper* second = AddCanvas("Second", true);
    PPToUCanvasHelper* bare = AddCanvas("Bare", false);
    world.StepFrames(1);
    // Anchors are shares of the screen: 100 / 2000 = 0.05 below and (100 + 1800) / 2000 = 0.95
    // above, with the full width from 0 to 1.
    ExpectAnchors(Anchors(first), {0.f, 0.05f}, {1.f, 0.95f});
    // A canvas without a "SafeArea" child is allowed: its helper has no panel to move and simply
    // keeps a null reference.
    EXPECT_EQ(bare->safeAreaTransform.Get(), nullptr);
    EXPECT_FLOAT_EQ(PPToUCanvasHelper::GetSafeAreaSize().y, 1800.f);
    EXPECT_FLOAT_EQ(PPToUCanvasHelper::GetCanvasSize().x, 1000.f);

    // A notch alone: both panels re-anchored, no event.
    platform::Screen::SetSafeArea({0.f, 200.f, 1000.f, 1600.f});
    world.StepFrames(1);
    // Now 200 / 2000 = 0.1 and (200 + 1600) / 2000 = 0.9. The second panel must follow too,
    // whichever helper noticed the change.
    ExpectAnchors(Anchors(first), {0.f, 0.1f}, {1.f, 0.9f});
    ExpectAnchors(Anchors(second), {0.f, 0.1f}, {1.f, 0.9f});
    EXPECT_EQ(turned, 0);

    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
    platform::Screen::SetResolution(2000, 1000);
    // Orientation and size change together, and three frames pass, yet the turn is counted once.
    world.StepFrames(3);
    EXPECT_EQ(turned, 1);
    EXPECT_TRUE(PPToUCanvasHelper::isLandscape());
    EXPECT_EQ(resized, 0) << "a phone reports turns, not sizes";

    // The watching one goes: the next takes over.
    platform::Object::Destroy(first->gameObject());
    world.StepFrames(1);
    // The size stays at 2000 by 1000 and just the orientation goes back, so on a phone isLandscape
    // follows the orientation and not the longer side.
    platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
    world.StepFrames(1);
    EXPECT_EQ(turned, 2);
    EXPECT_FALSE(PPToUCanvasHelper::isLandscape());
}

TEST_F(SafeArea, OffAPhoneASizeChangeIsReported) {
    platform::DeviceSystem::Current()->SetProfile({.mobilePlatform = false});
    AddCanvas("Window", true);
    world.StepFrames(1);
    // With mobilePlatform false an orientation change alone raises no turn event; the size change
    // below is what gets reported.
    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
    world.StepFrames(1);
    EXPECT_EQ(turned, 0);
    platform::Screen::SetResolution(1600, 900);
    world.StepFrames(2);
    EXPECT_EQ(resized, 1);
    EXPECT_TRUE(PPToUCanvasHelper::isLandscape());
}

TEST(LoaderRing, TurnsWhileTheGameIsPaused) {
    platform::testing::TestWorld world;
    auto* ring = world.Create("Loader")->AddComponent<LoaderRing>();
    world.StepFrames(1);
    // Scaled time stands still from here on, so any rotation must come from unscaled time.
    platform::Time::SetTimeScale(0.f);
    const float before = ring->transform()->localEulerAngles().z;
    world.StepSeconds(1.0 / 3.0);
    const float turned = ring->transform()->localEulerAngles().z - before;
    // The raw difference may be -90 or, if the angle wrapped, 270. Adding 720 keeps it positive:
    // 630 and 990 both leave 270 after division by 360. The 3 degrees allow for time passing in
    // whole frames.
    EXPECT_NEAR(std::fmod(turned + 720.f, 360.f), 270.f, 3.f)
        << "-90 degrees in a third of a second";
}

// The ad prompt, leaving for the scene "Next".
class AdPrompt : public ::testing::Test {
  protected:
    // Notes each arrival in "Next" as seconds since Open, so the tests can check both how often
    // and when it loaded. Other scenes, the prompt's own included, are filtered out by name.
    AdPrompt() {
        platform::SceneManager::sceneLoaded().Subscribe([this](platform::Scene scene) {
            if (scene.name() == "Next") loads.push_back(platform::Time::unscaledTime() - start);
        });
    }
    // Must run before the tests read loads: it also sets the moment from which the load times
    // count, taken once the scene is built.
    void Open(float waitTime) {
        world.LoadScene(R"({"name": "QXAdPrompt", "objects": [
            {"name": "Background", "id": 1, "transform": {"type": "RectTransform"},
             "components": [{"type": "Image"}]},
            {"name": "Skip", "id": 2, "transform": {"type": "RectTransform"},
             "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "Prompt", "components": [{"type": "Vorta.QXPrompt", "fields": {
                "_skipButton": {"ref": 2}, "backgroundImage": {"ref": 1}, "nextScene": "Next",
                "waitTime": )" +
                        std::to_string(waitTime) + "}}]}]}");
        start = platform::Time::unscaledTime();
    }

    testing::PublisherFolder resources;
    platform::testing::TestWorld world{resources.Path()};
    double start = 0.0;
    std::vector<double> loads;
};

TEST_F(AdPrompt, WithNoWaitItStillLastsASecondAndAHalf) {
    Open(0.f);
    // At 1.4 s the minimum of 1.5 s still holds the prompt back; the next step takes the total to
    // 1.9 s, which leaves room for the load itself.
    world.StepSeconds(1.4);
    EXPECT_TRUE(loads.empty());
    world.StepSeconds(0.5);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_GE(loads[0], 1.5);
}

TEST_F(AdPrompt, SkipPressedTwiceLoadsOnce) {
    Open(5.f);
    world.StepFrames(2);
    auto* skip = platform::GameObject::Find("Skip")->GetComponent<platform::Button>();
    skip->onClick().Invoke();
    // The second call goes straight to the prompt in the same frame, so a button that had been
    // disabled by the first press could not hide a double load.
    world.world().FindObjectOfType<QXPrompt>()->Skip();
    // Runs well past the 5 s wait, so a timer still running after the skip would show up as a
    // second load.
    world.StepSeconds(8.0);
    EXPECT_EQ(loads.size(), 1u);
}

}  // namespace
}  // namespace Vorta
