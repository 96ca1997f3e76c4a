/*
 * Checks a pager that snaps a sideways scroll view to whole pages. The scene subscribes to both
 * page events and writes them as text into one list, so tests can check the notices and their
 * order together with the content's position. Pages are reached by a starting screen, by
 * GoToScreen with or without animation, and by simulated drags. The remaining tests cover the
 * scroll view's own reports and a pager without pages.
 */
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/UiScene.h"

namespace platform::testing {
namespace {

using Notices = std::vector<std::string>;

// A full-screen sideways pager over three full-screen pages laid side by side.
struct PagerScene : UiScene {
    PagerScene() {
        GameObject* view = MakeRect("Pager", canvas->gameObject(), Rect{0, 0, 1080, 1920});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        // The content is 3 × 1080 = 3240 wide and page i starts at i × 1080, so page i is in view
        // when the content's x is -1080 × i.
        content =
            MakeRect("Content", view, Rect{0, 0, 3 * 1080, 1920})->GetComponent<RectTransform>();
        for (int i = 0; i < 3; ++i)
            Make<Image>("Page" + std::to_string(i), content->gameObject(),
                        Rect{float(i) * 1080, 0, 1080, 1920});
        scroll->SetContent(content);
        snap = view->AddComponent<ScrollSnap>();
        // Both subscriptions capture this, so the scene must stay at its address while the pager
        // can still send events.
        snap->onPageChanged.Subscribe(
            [this](int page) { notices.push_back("changed " + std::to_string(page)); });
        snap->onPageMoved.Subscribe(
            [this](ScrollSnap*, int page) { notices.push_back("moved " + std::to_string(page)); });
    }
    float ContentX() const { return content->anchoredPosition().x; }

    ScrollRect* scroll;
    RectTransform* content;
    ScrollSnap* snap;
    Notices notices;
};

class Pager : public ::testing::Test, public PagerScene {};

TEST_F(Pager, StartsOnTheStartingScreenWithoutNotices) {
    snap->SetStartingScreen(1);
    // The starting screen is in place after the first frame, without counting as a page change.
    world.StepFrames(1);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(ContentX(), -1080, 1e-3);
    EXPECT_EQ(notices, Notices{});
}

TEST_F(Pager, GoesToAScreenAtOnceOrOverTheFollowingFrames) {
    world.StepFrames(1);
    snap->GoToScreen(2, false);
    EXPECT_NEAR(ContentX(), -2160, 1e-3);
    EXPECT_EQ(notices, (Notices{"changed 2", "moved 2"}));

    notices.clear();
    // The animated move announces the new page at once and sends "moved" on arrival, which is why
    // the list holds a single notice here.
    snap->GoToScreen(0);
    EXPECT_EQ(notices, Notices{"changed 0"});
    world.StepFrames(1);
    EXPECT_GT(ContentX(), -2160);
    EXPECT_LT(ContentX(), 0);
    EXPECT_TRUE(snap->isMoving());
    world.StepSeconds(2);
    EXPECT_NEAR(ContentX(), 0, 1e-3);
    EXPECT_EQ(notices, (Notices{"changed 0", "moved 0"}));

    notices.clear();
    // A page number past the end is brought back to the last page, 2.
    snap->GoToScreen(7, false);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_EQ(notices, (Notices{"changed 2", "moved 2"}));
}

struct DragCase {
    const char* name;
    float fromX, toX;
    int page;
};

TEST(PagerDrags, AReleasedDragSettlesOnAPage) {
    // The 50-pixel drag is too short to turn the page, while the 300-pixel swipe turns it although
    // that is less than half of 1080. Dragging 900 pixels ends nearest page 1, and pulling right
    // from page 0 has nowhere to go.
    const DragCase cases[] = {
        {"short drag springs back", 540, 490, 0},
        {"fast swipe turns one page", 540, 240, 1},
        {"long drag goes to the nearest page", 1000, 100, 1},
        {"no page before the first", 540, 1000, 0},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        PagerScene scene;
        scene.world.StepFrames(1);
        scene.DragPointer(Vector2(c.fromX, 960), Vector2(c.toX, 960));
        scene.world.StepSeconds(2);
        EXPECT_EQ(scene.snap->CurrentPage(), c.page);
        EXPECT_NEAR(scene.ContentX(), -1080.f * float(c.page), 1e-3);
        EXPECT_FALSE(scene.snap->isMoving());
    }
}

TEST_F(Pager, TheScrollViewReportsWhereItsContentIs) {
    world.StepFrames(1);
    std::vector<Vector2> reported;
    scroll->onValueChanged().AddListener([&](Vector2 position) { reported.push_back(position); });
    snap->GoToScreen(2, false);
    world.StepFrames(1);
    // The position is normalized, with x = 1 at the right end. The jump is reported once, and a
    // further frame without movement adds nothing.
    EXPECT_EQ(reported, std::vector<Vector2>{Vector2(1, 0)});
    world.StepFrames(1);
    EXPECT_EQ(reported.size(), 1u);

    // The content can travel 3240 - 1080 = 2160, so half of it puts x at -1080.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentX(), -1080, 1e-3);
}

TEST_F(Pager, WithoutPagesThereIsNowhereToGo) {
    // The pages are gathered before the loop because destroying one takes it out of the content's
    // children.
    const auto pages = content->children();
    for (Transform* page : pages) Object::DestroyImmediate(page->gameObject());
    snap->GoToScreen(1);
    EXPECT_TRUE(world.log().Contains("[ScrollSnap] Pager has no pages"));
    EXPECT_EQ(notices, Notices{});
}

}  // namespace
}  // namespace platform::testing
