/*
 * Exercises the web view component against pages configured on the test device. Loads and fades
 * finish only as the world steps, so tests check that nothing has happened yet, step, and check
 * again. The fixture turns each finished page into a line of status and error text. Closing or
 * destroying the view removes the component at the end of the frame, which is why those tests
 * watch it through a Ref.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/DeviceSystem.h"
#include "platform/device/WebView.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {
namespace {

constexpr char kPage[] = "https://example.com/legal/priv_tou.html";

class WebViewTest : public ::testing::Test {
  protected:
    // The status and error are joined by a space, so a page that loads without an error is noted
    // as "200 " with the space at the end.
    WebViewTest() {
        DeviceSystem::Current()->SetProfile({.webPages = {{kPage, {404, "Not Found"}}}});
        view->OnPageFinished.Subscribe([this](WebView* sender, int status, std::string error) {
            EXPECT_EQ(sender, view);
            finished.push_back(std::to_string(status) + " " + error);
        });
    }

    TestWorld world;
    GameObject* host = world.Create("popup");
    WebView* view = host->AddComponent<WebView>();
    std::vector<std::string> finished;
};

TEST_F(WebViewTest, PageFinishesOnTheNextFrameWithTheStatusConfiguredForItsUrl) {
    struct Case {
        std::string url;
        std::string answer;
    };
    // The first address matches the configured page once its fragment is left out, yet url() still
    // returns it with the fragment. The second has no configured page and gets status 200.
    const Case cases[] = {
        {std::string(kPage) + "#textBox_tou_a",
         "404 Not Found"},  // the fragment never reaches the server
        {"https://example.com/other.html", "200 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        finished.clear();
        view->LoadUrl(c.url);
        EXPECT_EQ(view->url(), c.url);
        // Loading must not report from inside LoadUrl; the answer needs a frame.
        EXPECT_TRUE(finished.empty());
        world.StepFrames(1);
        EXPECT_EQ(finished, std::vector<std::string>{c.answer});
    }
}

TEST_F(WebViewTest, HtmlStringLoadsUnderItsBaseUrl) {
    view->LoadHtmlString("<p>terms</p>", "https://example.com");
    world.StepFrames(1);
    EXPECT_EQ(finished, std::vector<std::string>{"200 "});
    EXPECT_EQ(view->url(), "https://example.com");
    EXPECT_EQ(view->html(), "<p>terms</p>");
}

TEST_F(WebViewTest, ANewerLoadReplacesOneInProgress) {
    view->LoadUrl(kPage);
    view->LoadUrl("https://example.com/other.html");
    // Three frames leave room for a late 404 from the first load, which must not appear.
    world.StepFrames(3);
    EXPECT_EQ(finished, std::vector<std::string>{"200 "});
}

TEST_F(WebViewTest, ScriptsAreRecordedInOrder) {
    view->EvaluateJavaScript("window.location.href = '#textBox_tou_a'");
    view->EvaluateJavaScript("scrollTo(0, 0)");
    EXPECT_EQ(view->scripts(), (std::vector<std::string>{"window.location.href = '#textBox_tou_a'",
                                                         "scrollTo(0, 0)"}));
}

TEST_F(WebViewTest, ShowWithAFadeCompletesAfterItsDuration) {
    int completed = 0;
    // The view counts as visible from the start of the fade. The callback is due after 0.1
    // seconds: not yet at 0.05, but done by 0.15.
    view->Show(true, 0.1f, [&] { ++completed; });
    EXPECT_TRUE(view->visible());
    world.StepSeconds(0.05);
    EXPECT_EQ(completed, 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(completed, 1);

    view->Show(false, 0.f, [&] { ++completed; });
    EXPECT_EQ(completed, 2) << "without a fade it completes at once";
    view->Hide();
    EXPECT_FALSE(view->visible());
}

TEST_F(WebViewTest, HidingCancelsAFadeAndDestroyingSilencesALoad) {
    int completed = 0;
    view->Show(true, 0.1f, [&] { ++completed; });
    view->Hide();
    view->LoadUrl(kPage);
    // The raw pointer stays usable until the frame ends, so visible() can still be read after
    // Destroy. Once the world has stepped, only the Ref may be asked.
    Ref<WebView> ref(view);
    view->Destroy();
    EXPECT_FALSE(view->visible());
    world.StepSeconds(0.5);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(ref) << "the component goes at the end of the frame";
}

TEST_F(WebViewTest, ACloseRequestClosesUnlessAListenerRefuses) {
    struct Case {
        const char* name;
        bool refuse;
    };
    // The refusing case has to come first, because the view is destroyed when nobody refuses and
    // there would be nothing left for another round.
    for (const Case c : {Case{"a listener refuses", true}, Case{"nobody refuses", false}}) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // A listener that leaves answer alone consents to the close. The lambda refers to
        // variables of this round, so a surviving view must drop it before the next one.
        const auto token = view->OnShouldClose.Subscribe([&](WebView* sender, bool& answer) {
            EXPECT_EQ(sender, view);
            ++asked;
            if (c.refuse) answer = false;
        });
        Ref<WebView> ref(view);
        view->Show();
        EXPECT_EQ(view->RequestClose(), !c.refuse);
        world.StepFrames(1);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(bool(ref), c.refuse);
        if (ref) view->OnShouldClose.Unsubscribe(token);
    }
}

TEST_F(WebViewTest, ToolbarAndFrameAreKeptUntilTheRectangleGoes) {
    EXPECT_TRUE(view->toolbarShown());
    view->HideToolbar(false, true, false);
    EXPECT_FALSE(view->toolbarShown());

    GameObject* area = world.Create("WebViewArea");
    auto* rect = area->AddComponent<RectTransform>();
    view->UpdateFrame(rect);
    EXPECT_EQ(view->frameReference(), rect);
    // The view does not keep the rectangle alive: after the frame in which it is destroyed, the
    // reference reads as null.
    Object::Destroy(area);
    world.StepFrames(1);
    EXPECT_EQ(view->frameReference(), nullptr) << "a destroyed rectangle leaves the whole screen";
}

}  // namespace
}  // namespace platform::testing
