/*
 * Feeds injected touches and keys through the gesture recognisers into InputManager and checks
 * which events come out, in what order and with what record. The fixture listens to the manager's
 * static events and appends each one to a single list, so a test injects input, steps frames and
 * compares the names. Injected touches are played over the frames that follow, which is why the
 * steps come after the injection and why their number matters. Tap waiting, drag analysis and
 * swipe reports are switched through flags on the manager.
 */
#include "PlexaRunnerEngine/input/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Screen.h"

namespace PlexaRunnerEngine {
namespace {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

// One event as it reached a listener. The record is null when a key raised it.
struct Raised {
    std::string event;
    std::shared_ptr<InputEventArgs> args;
    double time;
    // The recogniser moves on after its report; this is where it stood then.
    platform::GestureState state;
};

// Equal coordinates, so that a diagonal stroke moves exactly as far along both axes.
const Vector2 kCentre{540.f, 540.f};

// Screen distances in centimetres, as the recognisers and the thresholds measure them.
Vector2 Pixels(Vector2 centimetres) {
    // At 100 dpi, 5 cm come to about 197 pixels. A stroke of 10 cm is about 394, so from the
    // centre at 540 it keeps to positive coordinates. The result follows the current dpi, so set
    // that first.
    return centimetres / 2.54f * platform::Screen::dpi();
}

class GestureEvents : public ::testing::Test {
  protected:
    GestureEvents() {
        platform::Application::SetTargetFrameRate(40);
        platform::Screen::SetDpi(100.f);
        Listen("Tap", InputManager::Tap);
        Listen("DoubleTap", InputManager::DoubleTap);
        Listen("Drag", InputManager::Drag);
        Listen("SwipeLeft", InputManager::SwipeLeft);
        Listen("SwipeRight", InputManager::SwipeRight);
        Listen("SwipeUp", InputManager::SwipeUp);
        Listen("SwipeDown", InputManager::SwipeDown);
        // Lets the manager and its recognisers have a frame before any input arrives.
        world.StepFrames(1);
    }
    ~GestureEvents() override {
        // The events are static and outlive the fixture, while the handlers write into its list.
        for (auto& [event, token] : subscriptions) event->Unsubscribe(token);
    }

    void Listen(const std::string& name, InputEventHandler& event) {
        subscriptions.emplace_back(&event, event.Subscribe([this, name](auto args) {
            // Read before the record is moved into the list on the next line. Key events have no
            // gesture, so Ready merely fills the field for them.
            const auto state = args ? args->gesture->state() : platform::GestureState::Ready;
            raised.push_back({name, std::move(args), platform::Time::time(), state});
        }));
    }
    void Forget(InputEventHandler& event) {
        // Events are told apart by address, so only the handler on this one goes silent.
        for (auto& [listened, token] : subscriptions)
            if (listened == &event) event.Unsubscribe(token);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& r : raised) names.push_back(r.event);
        return names;
    }
    // A stroke from the centre, `move` centimetres long, over `frames` frames.
    void Stroke(Vector2 move, int frames = 5) {
        Input::InjectSwipe(kCentre, kCentre + Pixels(move), 0.1f, frames);
        // The extra frames leave time for the stroke's end to be handled and for a tap that may
        // follow from it.
        world.StepFrames(frames + 3);
    }
    void PressKeys(std::vector<std::string> keys) {
        // All keys go down before the frame is stepped, so a pair of keys competes within the same
        // frame.
        for (const auto& key : keys) Input::InjectKeyDown(key);
        world.StepFrames(1);
        // Released in a frame of their own, so that the next press counts as a new one.
        for (const auto& key : keys) Input::InjectKeyUp(key);
        world.StepFrames(1);
    }

    platform::testing::TestWorld world;
    // Declared after the world, because members are initialised in this order and the manager is
    // created inside that world.
    InputManager* manager = InputManager::Instance();
    std::vector<Raised> raised;
    std::vector<std::pair<InputEventHandler*, InputEventHandler::Token>> subscriptions;
};

// A scene that places its own manager keeps its set-up; a missing ray caster is still added.
TEST(GestureInputSetUp, RayCasterStartsWithTheMainCameraAndIsAddedWhereMissing) {
    // Uses a world of its own: the fixture would already have made a manager before one could be
    // placed.
    platform::testing::TestWorld scene;
    platform::GameObject* mainCamera = scene.Create("Main Camera");
    mainCamera->SetTag("MainCamera");
    auto* main = mainCamera->AddComponent<platform::Camera>();
    platform::GameObject* object = scene.Create("Input");
    object->AddComponent<platform::TapGesture>();
    auto* placed = object->AddComponent<InputManager>();
    // Only the tap recogniser put there by hand exists; a placed manager gets no drag recogniser
    // and no drag analysis.
    EXPECT_EQ(object->GetComponent<platform::DragGesture>(), nullptr);
    EXPECT_FALSE(placed->CheckDragInsteadOfSwipe);

    ASSERT_EQ(InputManager::Instance(), placed);
    platform::ScreenRaycaster* raycaster = InputManager::Raycaster();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_EQ(raycaster->gameObject(), object);
    ASSERT_EQ(raycaster->cameras.size(), 1u);
    EXPECT_EQ(raycaster->cameras[0].Get(), main);

    auto* other = scene.Create("Other")->AddComponent<platform::Camera>();
    placed->AddNewCameraForRaycast(other);
    // The main camera is already in the list, so adding it again leaves the size at 2.
    placed->AddNewCameraForRaycast(main);
    ASSERT_EQ(raycaster->cameras.size(), 2u);
    EXPECT_EQ(raycaster->cameras[1].Get(), other);
}

// A manager nobody placed in the scene is made on first use; it must still hear the touches
// and take the hero's camera.
TEST_F(GestureEvents, ManagerMadeOnFirstUseWiresTapDragAndARayCaster) {
    platform::GameObject* object = manager->gameObject();
    EXPECT_NE(object->GetComponent<platform::TapGesture>(), nullptr);
    EXPECT_NE(object->GetComponent<platform::DragGesture>(), nullptr);
    EXPECT_EQ(object->GetComponent<platform::SwipeGesture>(), nullptr);
    EXPECT_TRUE(manager->CheckDragInsteadOfSwipe);

    platform::ScreenRaycaster* raycaster = InputManager::Raycaster();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_EQ(raycaster, object->GetComponent<platform::ScreenRaycaster>());
    auto* camera = world.Create("Hero Camera")->AddComponent<platform::Camera>();
    manager->AddNewCameraForRaycast(camera);
    manager->AddNewCameraForRaycast(camera);
    // No main camera exists in this world, so the list starts empty, and adding the same camera
    // twice leaves one entry.
    ASSERT_EQ(raycaster->cameras.size(), 1u);
    EXPECT_EQ(raycaster->cameras[0].Get(), camera);
}

TEST_F(GestureEvents, SingleTapArrivesAfterTheDoubleTapWait) {
    auto* tap = manager->GetComponent<platform::TapGesture>();
    double recognised = -1.0;
    // A second listener, directly on the recogniser, notes when the tap was seen, so that the
    // manager's delay can be measured against it.
    tap->OnGesture.Subscribe(
        [&](platform::GestureRecognizer&) { recognised = platform::Time::time(); });
    const Vector2 at{100.f, 200.f};
    Input::InjectTap(at);
    world.StepFrames(2);
    // By now the tap is known but held back, since a second one could still make it a double tap.
    EXPECT_TRUE(manager->TapDetected);
    EXPECT_TRUE(raised.empty());
    world.StepFrames(3);

    ASSERT_EQ(Names(), (std::vector<std::string>{"Tap"}));
    const double delay = raised[0].time - recognised;
    EXPECT_GE(delay, manager->TimeToNotificateTap - 1e-6);
    // The wait can only be found to be over on a frame, so the event may come up to one frame,
    // 0.025 s, late. The 1e-6 absorbs rounding.
    EXPECT_LT(delay, manager->TimeToNotificateTap + 1.0 / 40.0 + 1e-6);
    ASSERT_TRUE(raised[0].args);
    EXPECT_EQ(raised[0].args->gesture.Get(), tap);
    EXPECT_EQ(raised[0].args->gesture->position(), at);
    EXPECT_FALSE(manager->TapDetected);
}

// The second tap's release comes two frames after the first one's.
TEST_F(GestureEvents, TwoTapsWithinTheWaitAreOneDoubleTap) {
    const struct {
        int framesPerSecond;
        float wait;
        std::vector<std::string> expected;
    } cases[] = {{60, 0.05f, {"DoubleTap"}},    // 0.033 s apart
                 {40, 0.1f, {"DoubleTap"}},     // 0.05 s apart
                 {40, 0.02f, {"Tap", "Tap"}}};  // the wait is over a frame earlier
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        platform::Application::SetTargetFrameRate(c.framesPerSecond);
        manager->TimeToNotificateTap = c.wait;
        raised.clear();
        Input::InjectDoubleTap(kCentre);
        // Twelve frames are 0.2 s at 60 frames a second and 0.3 s at 40, enough for both taps and
        // the longest wait, 0.1 s.
        world.StepFrames(12);
        EXPECT_EQ(Names(), c.expected);
        EXPECT_FALSE(manager->TapDetected);
    }
}

TEST_F(GestureEvents, DoubleTapCarriesTheSecondTap) {
    platform::Application::SetTargetFrameRate(60);
    Input::InjectTap({100.f, 100.f});
    world.StepFrames(2);
    // Placed elsewhere than the first tap, so the position in the record tells which of the two it
    // belongs to.
    Input::InjectTap({300.f, 400.f});
    world.StepFrames(8);
    ASSERT_EQ(Names(), (std::vector<std::string>{"DoubleTap"}));
    ASSERT_TRUE(raised[0].args);
    EXPECT_EQ(raised[0].args->gesture->position(), (Vector2{300.f, 400.f}));
}

TEST_F(GestureEvents, WithoutTheWaitEveryTapIsATapAtOnce) {
    // With no wait the first tap is out within two frames, before the second one is played, and no
    // double tap is raised at all.
    manager->WaitForDoubleTap = false;
    Input::InjectDoubleTap(kCentre);
    world.StepFrames(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tap"}));
    world.StepFrames(6);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Tap", "Tap"}));
}

TEST_F(GestureEvents, KeysRaiseTheirEventsWithNoRecord) {
    // The last two rows press two keys in one frame and expect a single event: up wins over space,
    // and left wins over right.
    const struct {
        std::vector<std::string> keys;
        std::string expected;
    } cases[] = {{{"up"}, "SwipeUp"},
                 {{"down"}, "SwipeDown"},
                 {{"left"}, "SwipeLeft"},
                 {{"right"}, "SwipeRight"},
                 {{"space"}, "Tap"},
                 {{"space", "up"}, "SwipeUp"},
                 {{"right", "left"}, "SwipeLeft"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        raised.clear();
        PressKeys(c.keys);
        ASSERT_EQ(Names(), (std::vector<std::string>{c.expected}));
        EXPECT_EQ(raised[0].args, nullptr);
    }
}

TEST_F(GestureEvents, TouchesOffLeavesOnlyTheKeys) {
    manager->EnableTouches(false);
    Input::InjectTap(kCentre);
    world.StepFrames(6);
    // One stroke long enough for a swipe and then one short enough for a tap, so both readings of
    // a drag are shown to be off.
    Stroke({0.f, 5.f});
    Stroke({0.5f, 0.5f});
    EXPECT_TRUE(raised.empty());
    PressKeys({"down"});
    PressKeys({"space"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"SwipeDown", "Tap"}));
}

// One stroke, one event: the first report far enough raises the swipe, the rest of the drag
// is quiet, and a stroke too short for a swipe is a tap when it ends.
TEST_F(GestureEvents, DragsAreReadAsOneSwipeOrATap) {
    // The larger part decides, so 3, -10 goes down. Equal parts go sideways, so 10, 10 is a swipe
    // to the right. 1, 1 is too short for any swipe.
    const struct {
        Vector2 move;
        std::string expected;
    } cases[] = {{{1.f, 5.f}, "SwipeUp"},       {{10.f, 10.f}, "SwipeRight"},
                 {{-10.f, 10.f}, "SwipeLeft"},  {{3.f, -10.f}, "SwipeDown"},
                 {{-10.f, -10.f}, "SwipeLeft"}, {{10.f, -10.f}, "SwipeRight"},
                 {{5.f, 1.f}, "SwipeRight"},    {{-5.f, 0.f}, "SwipeLeft"},
                 {{-3.f, 10.f}, "SwipeUp"},     {{1.f, 1.f}, "Tap"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected + " " + std::to_string(c.move.x) + "," + std::to_string(c.move.y));
        raised.clear();
        Stroke(c.move);
        ASSERT_EQ(Names(), (std::vector<std::string>{c.expected}));
        ASSERT_TRUE(raised[0].args);
        EXPECT_EQ(raised[0].args->gesture.Get(), manager->GetComponent<platform::DragGesture>());
        // The end of the stroke has cleared the flag, so the next row starts afresh.
        EXPECT_FALSE(manager->WaitForDragEnd);
    }
}

TEST_F(GestureEvents, DragEndingNearItsStartIsATapEvenAfterASwipe) {
    Input::InjectTouch(0, TouchPhase::Began, kCentre);
    Input::InjectTouch(0, TouchPhase::Moved, kCentre + Pixels({0.f, 5.f}));
    Input::InjectTouch(0, TouchPhase::Moved, kCentre + Pixels({1.f, 1.f}));
    Input::InjectTouch(0, TouchPhase::Ended, kCentre + Pixels({1.f, 1.f}));
    // Two frames play the start and the move 5 cm up, which raises the swipe; the flag then marks
    // a drag that has been used up but not yet ended.
    world.StepFrames(2);
    EXPECT_TRUE(manager->WaitForDragEnd);
    // The finger comes back and lifts 1 cm off on each axis, near enough to its start to add a tap
    // after the swipe.
    world.StepFrames(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SwipeUp", "Tap"}));
}

// The tutorial listens to some swipes only: a drag whose first reading has no listener may
// still become another swipe.
TEST_F(GestureEvents, SwipeNobodyListensToLeavesTheDragOpen) {
    // With no listener the move 5 cm up raises nothing and does not use up the drag. At 6, 5 the
    // sideways part is larger, and the swipe to the right goes out.
    Forget(InputManager::SwipeUp);
    Input::InjectTouch(0, TouchPhase::Began, kCentre);
    Input::InjectTouch(0, TouchPhase::Moved, kCentre + Pixels({0.f, 5.f}));
    Input::InjectTouch(0, TouchPhase::Moved, kCentre + Pixels({6.f, 5.f}));
    Input::InjectTouch(0, TouchPhase::Ended, kCentre + Pixels({6.f, 5.f}));
    world.StepFrames(6);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SwipeRight"}));
}

// A touch that vanishes mid-drag never reports its end; the next drag must still swipe.
TEST_F(GestureEvents, NextDragSwipesAfterOneThatVanished) {
    auto* drag = manager->GetComponent<platform::DragGesture>();
    Input::InjectTouch(0, TouchPhase::Began, kCentre);
    Input::InjectTouch(0, TouchPhase::Moved, kCentre + Pixels({5.f, 0.f}));
    world.StepFrames(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SwipeRight"}));
    drag->SetEnabled(false);  // forgets its gesture without a report
    drag->SetEnabled(true);
    Input::InjectTouch(0, TouchPhase::Ended, kCentre + Pixels({5.f, 0.f}));
    world.StepFrames(2);
    // The flag left behind by the lost drag has to be there, or the stroke below would prove
    // nothing.
    ASSERT_TRUE(manager->WaitForDragEnd);
    Stroke({0.f, -5.f});
    EXPECT_EQ(Names(), (std::vector<std::string>{"SwipeRight", "SwipeDown"}));
}

TEST_F(GestureEvents, WithoutDragAnalysisDragsAreDragsAndSwipeReportsAreIgnored) {
    manager->CheckDragInsteadOfSwipe = false;
    manager->gameObject()->AddComponent<platform::SwipeGesture>();
    // Gives the newly added recogniser a frame before the stroke begins.
    world.StepFrames(1);
    Stroke({0.f, 5.f}, 4);
    // Four frames of stroke give four drag reports. The swipe recogniser sees the same stroke, but
    // with drag analysis off its reports raise no event.
    EXPECT_EQ(Names(), (std::vector<std::string>(4, "Drag")));
    std::vector<platform::GestureState> states;
    // Uses the states saved on arrival, because the records all point to the same recogniser,
    // which by now shows only its latest state.
    for (const auto& r : raised) states.push_back(r.state);
    using S = platform::GestureState;
    EXPECT_EQ(states, (std::vector<S>{S::Started, S::InProgress, S::InProgress, S::Ended}));
}

TEST_F(GestureEvents, SwipeReportsTakeTheStrongerAxisOfADiagonal) {
    // Silences the drag recogniser, so that any event here comes from the swipe reports alone.
    manager->GetComponent<platform::DragGesture>()->SetEnabled(false);
    auto* swipe = manager->gameObject()->AddComponent<platform::SwipeGesture>();
    world.StepFrames(1);
    // The recogniser knows diagonals, the events only four directions. For -6, 8 the upward part
    // is larger, so it goes up; the tie at 8, 8 goes sideways.
    const struct {
        Vector2 move;
        platform::SwipeDirection direction;
        std::string expected;
    } cases[] = {{{5.f, 0.f}, platform::SwipeDirection::Right, "SwipeRight"},
                 {{-5.f, 0.f}, platform::SwipeDirection::Left, "SwipeLeft"},
                 {{0.f, 5.f}, platform::SwipeDirection::Up, "SwipeUp"},
                 {{0.f, -5.f}, platform::SwipeDirection::Down, "SwipeDown"},
                 {{8.f, 8.f}, platform::SwipeDirection::UpperRight, "SwipeRight"},
                 {{-6.f, 8.f}, platform::SwipeDirection::UpperLeft, "SwipeUp"},
                 {{8.f, -6.f}, platform::SwipeDirection::LowerRight, "SwipeRight"},
                 {{-6.f, -8.f}, platform::SwipeDirection::LowerLeft, "SwipeDown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        raised.clear();
        Stroke(c.move, 3);
        EXPECT_EQ(swipe->direction(), c.direction);
        ASSERT_EQ(Names(), (std::vector<std::string>{c.expected}));
        EXPECT_EQ(raised[0].args->gesture.Get(), swipe);
    }
    // The same flag also governs swipe reports: once it is off, a clear stroke to the right raises
    // nothing.
    manager->CheckDragInsteadOfSwipe = false;
    raised.clear();
    Stroke({5.f, 0.f}, 3);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace PlexaRunnerEngine
