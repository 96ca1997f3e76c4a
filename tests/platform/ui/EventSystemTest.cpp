/*
 * Drives the event system with presses, moves and releases and checks which handlers run, in which
 * order. Recorders on the scene's objects append to one shared list, and most tests compare that
 * list with an exact sequence of calls. Others count button clicks or look at the selected object
 * or the log. The list outlives a single test, so the fixture clears it on construction, and a
 * test with a second phase clears it again in between.
 */
#include <stdexcept>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiScene.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// Records every pointer event it handles as "<object> <event>" into a shared list.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
    PLATFORM_TYPE(Recorder, Behaviour)

    static Calls& Log() {
        // One list serves all recorders, so the order of calls across different objects can be
        // checked, not just the order within one object.
        static Calls calls;
        return calls;
    }
    void OnPointerDown(PointerEventData& e) override {
        // The suffix tells whether the pressed object was set while the handler ran. The tests
        // expect it to be set during down and already cleared by the time up is delivered.
        Record(e.pressed ? "down, pressed" : "down");
    }
    void OnPointerUp(PointerEventData& e) override { Record(e.pressed ? "up, pressed" : "up"); }
    void OnPointerClick(PointerEventData& e) override {
        Record("click " + std::to_string(e.clickCount));
    }
    void OnBeginDrag(PointerEventData&) override { Record("begin drag"); }
    void OnDrag(PointerEventData&) override { Record("drag"); }
    void OnEndDrag(PointerEventData&) override { Record("end drag"); }
    // Reads the dragged object, so pointerDrag must still be set when the drop is delivered. The
    // drag test accordingly expects the drop before the end of the drag.
    void OnDrop(PointerEventData& e) override { Record("drop of " + e.pointerDrag->name()); }

  private:
    void Record(const std::string& what) { Log().push_back(name() + " " + what); }
};

class Throws : public Behaviour, public IPointerClickHandler {
    PLATFORM_TYPE(Throws, Behaviour)
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

// A handler-less backdrop; a panel that handles everything, with a handler-less icon in it;
// and, to the right, a target that handles everything.
class PointerEvents : public UiTest {
  protected:
    PointerEvents() {
        Recorder::Log().clear();
        Make<Image>("Back", canvas->gameObject(), Rect{0, 0, 1080, 1920});
        GameObject* panel =
            Make<Image>("Panel", canvas->gameObject(), Rect{0, 0, 400, 400})->gameObject();
        panel->AddComponent<Recorder>();
        Make<Image>("Icon", panel, Rect{100, 100, 100, 100});
        Make<Image>("Target", canvas->gameObject(), Rect{600, 0, 400, 400})
            ->gameObject()
            ->AddComponent<Recorder>();
    }
    // Icon covers 100 to 200 on both axes, so this is its centre. Icon has no handlers, so events
    // that hit it must be passed up to Panel.
    const Vector2 onIcon{150, 150};
    const Vector2 onTarget{800, 150};
    const Vector2 onBack{540, 1500};
};

TEST_F(PointerEvents, APressAndReleaseOnOneHandlerClicks) {
    Tap(onIcon);
    EXPECT_EQ(Recorder::Log(), (Calls{"Panel down, pressed", "Panel up", "Panel click 1"}));

    Recorder::Log().clear();
    // The release lands on Back instead of Panel. The pressed object still gets its up, but no
    // click follows.
    events().ProcessPointer(0, TouchPhase::Began, onIcon);
    world.StepFrames(1);
    events().ProcessPointer(0, TouchPhase::Ended, onBack);
    EXPECT_EQ(Recorder::Log(), (Calls{"Panel down, pressed", "Panel up"}));
}

TEST_F(PointerEvents, QuickPressesOfOneObjectCountUp) {
    Tap(onIcon);
    // A pause of 0.1 s keeps the presses in one series, giving count 2. The 0.5 s pause further
    // down breaks the series, so the count starts again at 1.
    world.StepSeconds(0.1);
    Tap(onIcon);
    world.StepSeconds(0.5);
    Tap(onIcon);
    Calls clicks;
    for (const auto& call : Recorder::Log())
        if (call.find("click") != std::string::npos) clicks.push_back(call);
    EXPECT_EQ(clicks, (Calls{"Panel click 1", "Panel click 2", "Panel click 1"}));
}

TEST_F(PointerEvents, ADragEndsWithADropOnWhatLiesUnderThePointer) {
    // Three move steps give three drag calls, with begin drag ahead of the first. Once dragging
    // has begun, the release yields a drop and an end drag but no click.
    DragPointer(onIcon, onTarget, 3);
    EXPECT_EQ(Recorder::Log(),
              (Calls{"Panel down, pressed", "Panel begin drag", "Panel drag", "Panel drag",
                     "Panel drag", "Panel up", "Target drop of Panel", "Panel end drag"}));

    // Within the drag threshold it stays a click.
    Recorder::Log().clear();
    world.StepSeconds(0.5);
    // An offset of (5, 5) is about 7 pixels, short enough for the press to remain a click.
    DragPointer(onIcon, onIcon + Vector2(5, 5), 2);
    EXPECT_EQ(Recorder::Log().back(), "Panel click 1");
}

TEST_F(PointerEvents, DraggingAScrollViewTakesThePressFromItsButton) {
    GameObject* list =
        Make<Image>("List", canvas->gameObject(), Rect{0, 1000, 1080, 500})->gameObject();
    auto* scroll = list->AddComponent<ScrollRect>();
    auto* content =
        MakeRect("Content", list, Rect{0, 0, 1080, 2000})->GetComponent<RectTransform>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // The content starts level with the bottom of the view, so moving it up opens a gap there.
    // Unrestricted movement leaves it where the finger put it, which the exact check of 150
    // depends on.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    auto* button = Make<Image>("Item", content->gameObject(), Rect{0, 0, 1080, 200})
                       ->gameObject()
                       ->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    DragPointer(Vector2(540, 1100), Vector2(540, 1300));
    EXPECT_EQ(clicks, 0);
    // The content follows the finger from where the drag began, past the threshold.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
    // Item has moved up by 150 and now spans 1150 to 1350 on screen, so the point where the drag
    // ended lies on it and a plain tap clicks it.
    EXPECT_EQ(Tap(Vector2(540, 1300)), button->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, TouchesFromTheInputLayerReachTheInterface) {
    Input::InjectTap(onIcon);
    // The injected tap reaches the handlers as frames are stepped, unlike the direct
    // ProcessPointer calls elsewhere.
    world.StepFrames(2);
    EXPECT_EQ(Recorder::Log(), (Calls{"Panel down, pressed", "Panel up", "Panel click 1"}));

    // Pointer 7 never began, so its move has no press to belong to and is reported in the log.
    events().ProcessPointer(7, TouchPhase::Moved, onIcon);
    EXPECT_TRUE(world.log().Contains("[EventSystem] pointer 7 is not down"));
}

TEST_F(PointerEvents, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject* ok = Make<Image>("Ok", canvas->gameObject(), Rect{0, 1000, 200, 200})->gameObject();
    ok->AddComponent<Throws>();
    int clicks = 0;
    // The button shares its object with the throwing handler, which was added first, so its
    // listener must run despite the exception.
    ok->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    Tap(Vector2(100, 1100));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(world.log().Contains("boom"));
}

TEST_F(PointerEvents, PressingAControlSelectsItAndPressingElsewhereClearsIt) {
    GameObject* ok = Make<Image>("Ok", canvas->gameObject(), Rect{0, 1000, 200, 200})->gameObject();
    ok->AddComponent<Button>();
    Tap(Vector2(100, 1100));
    EXPECT_EQ(events().currentSelectedGameObject(), ok);
    // Back carries no control, so pressing it leaves nothing selected.
    Tap(onBack);
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace platform::testing
