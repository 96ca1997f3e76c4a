/*
 * Feeds injected touches to the gesture recognisers and checks the states, distances and messages
 * they produce. Add places a recogniser on the current input object and copies each of its events
 * into reports, which the tests filter by kind. Touches are given in pixels but gestures measure
 * in centimetres, so the helpers convert through the screen's dpi. A recogniser passes through its
 * states as frames run, so each injection is followed by enough steps to finish it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/TypeBuilder.h"
#include "platform/input/CustomGesture.h"
#include "platform/input/DragGesture.h"
#include "platform/input/Input.h"
#include "platform/input/PinchGesture.h"
#include "platform/input/ScreenRaycaster.h"
#include "platform/input/ScreenUnits.h"
#include "platform/input/SwipeGesture.h"
#include "platform/input/TapGesture.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vectors.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Screen.h"

namespace platform::testing {
namespace {

// Receives taps the way a manager beside the recognisers does: by message.
class TapReceiver : public Behaviour {
    PLATFORM_TYPE(TapReceiver, Behaviour)
    void OnTap(TapGesture* gesture) { taps.push_back(gesture); }
    std::vector<TapGesture*> taps;
};

// What the camera layer will hand the ray provider; only its object matters here.
class StandInCamera : public Behaviour {
    PLATFORM_TYPE(StandInCamera, Behaviour)
};

}  // namespace
}  // namespace platform::testing

// The message a recogniser sends is matched to this registered string, so the receiver gets no
// taps without it.
PLATFORM_REGISTER(platform::testing::TapReceiver, "Tests.TapReceiver") {
    type.Method("OnTap", &platform::testing::TapReceiver::OnTap);
}
PLATFORM_REGISTER(platform::testing::StandInCamera, "Tests.StandInCamera") {}

namespace platform::testing {
namespace {

// A copy taken at the moment of the event. It is needed because the recogniser moves on to other
// states in later frames.
struct Report {
    std::string kind;
    GestureState state;
    Vector2 totalMove;
};

const Vector2 kCentre{540.f, 960.f};

// Turns centimetres into pixels at the current dpi: at 420 dpi, 2.54 cm gives 420 pixels. A result
// computed before a change of dpi no longer fits afterwards.
float Centimetres(float cm) {
    return cm / 2.54f * Screen::dpi();
}

class Gestures : public ::testing::Test {
  protected:
    // The dpi is static and would otherwise carry over from one test into the next.
    void TearDown() override { Screen::Reset(); }

    // Attaches to whatever input points at when it is called, so a test can reassign input to
    // build a separate set of recognisers. The kind is captured by value because the subscription
    // outlives the argument.
    template <class T>
    T* Add(const std::string& kind) {
        T* recognizer = input->AddComponent<T>();
        recognizer->OnGesture.Subscribe([this, kind](GestureRecognizer& g) {
            reports.push_back({kind, g.state(), g.totalMove()});
        });
        return recognizer;
    }
    std::vector<GestureState> States(const std::string& kind) const {
        std::vector<GestureState> out;
        for (const auto& r : reports)
            if (r.kind == kind) out.push_back(r.state);
        return out;
    }
    // A stroke takes one frame to begin and one for each step, so 3 steps fill 4 frames. The
    // additional frame lets the recogniser return to Ready before the next stroke.
    void Swipe(Vector2 move, float seconds = 0.1f, int frames = 3) {
        Input::InjectSwipe(kCentre, kCentre + move, seconds, frames);
        world.StepFrames(frames + 2);
    }

    TestWorld world;
    GameObject* input = world.Create("input");
    std::vector<Report> reports;
};

using S = GestureState;

TEST_F(Gestures, SwipeTakesTheNearestOfEightDirections) {
    auto* swipe = Add<SwipeGesture>("swipe");
    world.StepFrames(1);
    // Each direction covers 45 degrees, so the borders lie 22.5 degrees to either side of it. That
    // puts 20 with Right but 25 with UpperRight, and 160 with Left because it is past 157.5. The
    // angle -110 equals 250, just inside Down, which starts at 247.5.
    const struct {
        float degrees;
        SwipeDirection expected;
    } cases[] = {{0.f, SwipeDirection::Right},   {45.f, SwipeDirection::UpperRight},
                 {90.f, SwipeDirection::Up},     {135.f, SwipeDirection::UpperLeft},
                 {180.f, SwipeDirection::Left},  {225.f, SwipeDirection::LowerLeft},
                 {270.f, SwipeDirection::Down},  {315.f, SwipeDirection::LowerRight},
                 {20.f, SwipeDirection::Right},  {25.f, SwipeDirection::UpperRight},
                 {-110.f, SwipeDirection::Down}, {160.f, SwipeDirection::Left}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        reports.clear();
        const float radians = c.degrees * Mathf::Deg2Rad;
        // The length is 2 cm for all angles, so only the direction varies between cases.
        Swipe(Vector2{std::cos(radians), std::sin(radians)} * Centimetres(2.f));
        ASSERT_EQ(States("swipe"), (std::vector<S>{S::Ended}));
        EXPECT_EQ(swipe->direction(), c.expected);
        EXPECT_NEAR(Magnitude(reports[0].totalMove), 2.f, 1e-3f);
    }
}

TEST_F(Gestures, SwipeNeedsItsMinimumDistanceWithinItsMaximumDuration) {
    auto* swipe = Add<SwipeGesture>("swipe");
    swipe->minDistance = 1.5f;
    swipe->maxDuration = 0.3f;
    world.StepFrames(1);
    const struct {
        float centimetres;
        float seconds;
        int frames;
        // The two 4 cm strokes are well past the minimum distance, so their results depend on the
        // 0.3 second limit alone.
        bool recognised;
    } cases[] = {{1.4f, 0.1f, 3, false},  // too short
                 {1.6f, 0.1f, 3, true},   // just long enough
                 {4.f, 0.6f, 18, false},  // too slow
                 {4.f, 0.25f, 7, true}};  // just fast enough
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centimetres);
        reports.clear();
        Swipe({0.f, -Centimetres(c.centimetres)}, c.seconds, c.frames);
        EXPECT_EQ(States("swipe").size(), c.recognised ? 1u : 0u);
    }
}

TEST_F(Gestures, ShortSwipeFailsWithoutAReport) {
    auto* swipe = Add<SwipeGesture>("swipe");
    world.StepFrames(1);
    // With a single step the touch begins in one frame and ends in the next, so two frames are
    // enough to see the failure. Failed is then visible until the following frame brings back
    // Ready.
    Input::InjectSwipe(kCentre, kCentre + Vector2{Centimetres(0.5f), 0.f}, 0.05f, 1);
    world.StepFrames(2);
    EXPECT_EQ(swipe->state(), S::Failed);
    world.StepFrames(1);
    EXPECT_EQ(swipe->state(), S::Ready);
    EXPECT_TRUE(reports.empty());
}

// Whatever order the recognisers run in, a touch that starts a drag never becomes a tap.
TEST_F(Gestures, OneTouchIsATapOrADragNeverBoth) {
    // Both orders are tried because the component added first may see the touch before the other
    // has decided.
    for (bool tapFirst : {true, false}) {
        SCOPED_TRACE(tapFirst);
        GameObject* object = world.Create("pair");
        input = object;
        if (tapFirst) Add<TapGesture>("tap");
        Add<DragGesture>("drag");
        if (!tapFirst) Add<TapGesture>("tap");
        world.StepFrames(1);

        reports.clear();
        Input::InjectTap(kCentre);
        world.StepFrames(3);
        EXPECT_EQ(States("tap"), (std::vector<S>{S::Ended}));
        EXPECT_TRUE(States("drag").empty());

        // Within the tap's tolerance (0.5 cm) and time, but past the drag's (0.25 cm).
        reports.clear();
        Swipe({Centimetres(0.4f), 0.f}, 0.1f, 3);
        EXPECT_TRUE(States("tap").empty());
        // The three steps reach about 0.13, 0.27 and 0.4 cm. The second is the first past 0.25, so
        // the drag starts there and the third ends it, leaving no step for InProgress.
        EXPECT_EQ(States("drag"), (std::vector<S>{S::Started, S::Ended}));
        // The pair must be gone before the next round, or its recognisers would report the new
        // touches as well.
        Object::DestroyImmediate(object);
    }
}

TEST_F(Gestures, TapFailsWhenHeldTooLongOrMovedTooFar) {
    auto* tap = Add<TapGesture>("tap");
    world.StepFrames(1);
    Input::InjectSwipe(kCentre, kCentre, 0.5f, 15);  // held in place for 0.5 s
    world.StepFrames(17);
    // 0.6 cm is beyond the tap's tolerance of 0.5, while the stroke is short enough in time. The
    // movement alone makes it fail.
    Swipe({0.f, Centimetres(0.6f)}, 0.05f, 1);
    EXPECT_TRUE(reports.empty());
    Input::InjectDoubleTap(kCentre);
    world.StepFrames(5);
    // Each half of the double tap is reported as a tap of its own.
    EXPECT_EQ(States("tap"), (std::vector<S>{S::Ended, S::Ended}));
    EXPECT_EQ(tap->position(), kCentre);
}

TEST_F(Gestures, DragReportsItsStatesAndMovesInCentimetres) {
    for (float dpi : {420.f, 210.f}) {
        SCOPED_TRACE(dpi);
        Screen::SetDpi(dpi);
        GameObject* object = world.Create("drag");
        input = object;
        auto* drag = Add<DragGesture>("drag");
        world.StepFrames(1);
        reports.clear();
        // 420 pixels: one inch at 420 dpi, two at 210.
        Input::InjectSwipe(kCentre, kCentre + Vector2{420.f, 0.f}, 0.1f, 4);
        world.StepFrames(6);
        // Each step moves 105 pixels, at least 0.6 cm at either dpi, so the first one already
        // starts the drag. Two more continue it and the fourth ends it.
        EXPECT_EQ(States("drag"),
                  (std::vector<S>{S::Started, S::InProgress, S::InProgress, S::Ended}));
        // The whole move is 2.54 cm at 420 dpi and 5.08 cm at 210. The delta still holds the last
        // step after the end: 105 pixels, or 0.635 and 1.27 cm.
        EXPECT_NEAR(reports.back().totalMove.x, 2.54f * 420.f / dpi, 1e-3f);
        EXPECT_NEAR(drag->deltaMove().x, 2.54f * 105.f / dpi, 1e-3f);
        Object::DestroyImmediate(object);
    }
}

TEST_F(Gestures, HeldDragStaysInProgressQuietlyAndACancelledOneFails) {
    auto* drag = Add<DragGesture>("drag");
    world.StepFrames(1);
    Input::InjectTouch(0, TouchPhase::Began, kCentre);
    Input::InjectTouch(0, TouchPhase::Moved, kCentre + Vector2{0.f, Centimetres(1.f)});
    world.StepFrames(2);
    EXPECT_EQ(drag->state(), S::Started);
    // Without movement the state advances to InProgress, but no event is raised for it.
    world.StepFrames(3);
    EXPECT_EQ(drag->state(), S::InProgress);
    EXPECT_EQ(States("drag"), (std::vector<S>{S::Started}));
    // The drag had already reported its start, so its failure is reported too, unlike that of a
    // swipe that never got going. The cancelling event lies at the starting point, which brings
    // the total move back to zero.
    Input::InjectTouch(0, TouchPhase::Canceled, kCentre);
    world.StepFrames(1);
    EXPECT_EQ(States("drag"), (std::vector<S>{S::Started, S::Failed}));
    EXPECT_NEAR(reports.back().totalMove.y, 0.f, 1e-4f);
}

TEST_F(Gestures, PinchFollowsTheGapBetweenTwoFingers) {
    auto* pinch = Add<PinchGesture>("pinch");
    world.StepFrames(1);
    // The fingers start 1 cm apart and both move outwards in the second frame, giving 2 cm and
    // Started. Finger 1 then returns by half a centimetre, giving InProgress, and its release ends
    // the pinch although finger 0 stays down.
    const float step = Centimetres(0.5f);
    Input::InjectTouch(0, TouchPhase::Began, kCentre - Vector2{step, 0.f});
    Input::InjectTouch(1, TouchPhase::Began, kCentre + Vector2{step, 0.f});
    Input::InjectTouch(0, TouchPhase::Moved, kCentre - Vector2{2.f * step, 0.f});
    Input::InjectTouch(1, TouchPhase::Moved, kCentre + Vector2{2.f * step, 0.f});
    Input::InjectTouch(1, TouchPhase::Moved, kCentre + Vector2{step, 0.f});
    Input::InjectTouch(1, TouchPhase::Ended, kCentre + Vector2{step, 0.f});
    world.StepFrames(5);
    EXPECT_EQ(States("pinch"), (std::vector<S>{S::Started, S::InProgress, S::Ended}));
    // At the end the fingers are 1 cm left and 0.5 cm right of the centre. The gap is therefore
    // 1.5 cm, and the midpoint lies 0.25 cm to the left, which is half a step.
    EXPECT_NEAR(pinch->gap(), 1.5f, 1e-3f);
    EXPECT_NEAR(pinch->position().x, kCentre.x - step * 0.5f, 1e-3f);
    EXPECT_EQ(pinch->position().y, kCentre.y);
}

TEST_F(Gestures, CustomGestureNamesTheStrokeItsMatcherRecognises) {
    auto* custom = Add<CustomGesture>("custom");
    // An empty string from the matcher means that the stroke is not a known pattern.
    custom->SetMatcher([](const std::vector<Vector2>& stroke) -> std::string {
        const bool rises = stroke.size() >= 3 && stroke.back().y > stroke.front().y;
        return rises ? "rise" : "";
    });
    world.StepFrames(1);
    Swipe({0.f, 300.f});
    Swipe({0.f, -300.f});
    EXPECT_EQ(States("custom"), (std::vector<S>{S::Ended}));
    // The stroke belongs to the second swipe only: its beginning plus three steps make 4 points,
    // not 8 for both. The unmatched stroke has also replaced the earlier name "rise".
    EXPECT_EQ(custom->stroke().size(), 4u);
    EXPECT_EQ(custom->patternName(), "");
}

TEST_F(Gestures, ReportsReachTheObjectsComponentsAsMessages) {
    auto* tap = Add<TapGesture>("tap");
    auto* receiver = input->AddComponent<TapReceiver>();
    world.StepFrames(1);
    Input::InjectTap(kCentre);
    world.StepFrames(3);
    EXPECT_EQ(receiver->taps, (std::vector<TapGesture*>{tap}));
    // An empty message name turns the message off, so the second tap leaves the receiver's list at
    // one entry.
    tap->eventMessageName = "";
    Input::InjectTap(kCentre);
    world.StepFrames(3);
    EXPECT_EQ(receiver->taps.size(), 1u);
}

TEST_F(Gestures, SelectionIsWhatTheFirstHittingCameraSees) {
    auto* tap = Add<TapGesture>("tap");
    auto* raycaster = input->AddComponent<ScreenRaycaster>();
    GameObject* farCamera = world.Create("far");
    GameObject* nearCamera = world.Create("near");
    GameObject* target = world.Create("target");
    raycaster->cameras = {Ref<Component>(farCamera->AddComponent<StandInCamera>()),
                          Ref<Component>(nearCamera->AddComponent<StandInCamera>())};
    world.StepFrames(1);
    auto tapAndSelect = [&] {
        Input::InjectTap({10.f, 20.f});
        world.StepFrames(3);
        return tap->selection();
    };
    EXPECT_EQ(tapAndSelect(), nullptr);  // no provider installed

    std::vector<std::string> asked;
    // The provider is asked once per camera in list order until one returns an object. Here "far"
    // sees nothing, so the question passes on to "near".
    ScreenRaycaster::SetRayProvider([&](Component& camera, Vector2 at) -> GameObject* {
        asked.push_back(camera.name());
        return camera.name() == "near" && at == Vector2{10.f, 20.f} ? target : nullptr;
    });
    EXPECT_EQ(tapAndSelect(), target);
    EXPECT_EQ(asked, (std::vector<std::string>{"far", "near"}));

    // The provider would still return the target for "near", so a null selection shows that an
    // inactive camera is left out. It also shows that a new tap replaces the old selection.
    nearCamera->SetActive(false);
    EXPECT_EQ(tapAndSelect(), nullptr);
}

}  // namespace
}  // namespace platform::testing
