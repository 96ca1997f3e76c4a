/*
 * Tests how queued key and touch events become the per-frame state that Input reports. Injected
 * events wait until a frame runs; in one frame a key or finger takes at most one event, and its
 * next one waits without delaying other keys or fingers. Most tests inject a batch, step frame by
 * frame and compare what each frame shows. Each test makes its own TestWorld first, because the
 * static Input functions work on the input system of the current engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// Groups the three queries for a key so that one comparison covers a whole frame and a failure in
// any of them shows.
struct KeyState {
    bool down, held, up;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};

KeyState Space() {
    return {Input::GetKeyDown("space"), Input::GetKey("space"), Input::GetKeyUp("space")};
}

// A key going down counts as held in that same frame, while in the frame of its release it is up
// and no longer held.
TEST(InputKeys, DownAndUpLastOneFrameWhileAHeldKeyPersists) {
    TestWorld world;
    Input::InjectKeyDown("space");
    world.StepFrames(1);
    EXPECT_EQ(Space(), (KeyState{true, true, false}));
    world.StepFrames(1);
    EXPECT_EQ(Space(), (KeyState{false, true, false}));
    Input::InjectKeyUp("space");
    world.StepFrames(1);
    EXPECT_EQ(Space(), (KeyState{false, false, true}));
    world.StepFrames(1);
    EXPECT_EQ(Space(), (KeyState{false, false, false}));
}

TEST(InputKeys, PressAndReleaseQueuedTogetherTakeOneFrameEach) {
    TestWorld world;
    Input::InjectKeyDown("escape");
    Input::InjectKeyUp("escape");
    Input::InjectKeyDown("left");
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    // Queued behind the release of escape, but another key: it does not wait for it.
    EXPECT_TRUE(Input::GetKeyDown("left"));
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::GetKeyDown("left"));
}

// The input system is looked up once per engine: an engine made after another one ended (at
// the same address, often) and one made inside another each read their own.
TEST(InputKeys, EveryEngineReadsItsOwnKeys) {
    // The second round builds an engine after the first has been destroyed, so an input system
    // remembered from the first would be caught.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TestWorld world;
        EXPECT_EQ(InputSystem::Current(), world.engine().GetSystem<InputSystem>());
        Input::InjectKeyDown("space");
        world.StepFrames(1);
        EXPECT_TRUE(Input::GetKeyDown("space"));
        {
            // While it lives, the inner engine is the current one and does not see the key held in
            // the outer. When it goes, the outer is current again with its key still held.
            TestWorld inner;
            EXPECT_EQ(InputSystem::Current(), inner.engine().GetSystem<InputSystem>());
            inner.StepFrames(1);
            EXPECT_FALSE(Input::GetKey("space"));
        }
        EXPECT_EQ(InputSystem::Current(), world.engine().GetSystem<InputSystem>());
        EXPECT_TRUE(Input::GetKey("space"));
    }
    // With both engines gone the lookup gives null instead of the last system found.
    EXPECT_EQ(InputSystem::Current(), nullptr);
}

TEST(InputKeys, UnknownNameIsLoggedAndReadsFalse) {
    TestWorld world;
    // Key names are case sensitive: "Space" is logged as unknown and does not press "space"
    // either.
    Input::InjectKeyDown("Space");
    world.StepFrames(1);
    EXPECT_FALSE(Input::GetKey("Space"));
    EXPECT_FALSE(Input::GetKey("space"));
    EXPECT_TRUE(world.log().Contains("[Input] Input Key named: Space is unknown"));
}

TEST(InputSchedule, TimedEventArrivesWithTheFirstFrameReachingItsTime) {
    TestWorld world;
    // Time is given in seconds. The event must not show before 0.5 and may come up to one frame of
    // 1/30 second later; the small tolerances absorb rounding.
    Input::Schedule(0.5, InputEvent{InputEvent::Kind::KeyDown, 0, TouchPhase::Began, {}, "a"});
    int framesDown = 0;
    double downAt = 0.0;
    for (int i = 0; i < 30; ++i) {
        world.StepFrames(1);
        if (Input::GetKeyDown("a")) {
            ++framesDown;
            downAt = Time::unscaledTime();
        }
    }
    EXPECT_EQ(framesDown, 1);
    EXPECT_NEAR(downAt, 0.5, 1.0 / 30 + 1e-6);
    EXPECT_GE(downAt, 0.5 - 1e-6);
}

TEST(InputTouches, PhasesAcrossFramesAndTheMouseMirrorsTheFirstTouch) {
    TestWorld world;
    // Finger ids and touch indexes are separate: finger 3 is the sole touch, so it is read at
    // index 0.
    Input::InjectTouch(3, TouchPhase::Began, {100.f, 200.f});
    world.StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));

    world.StepFrames(1);
    // A finger without an event in this frame is still listed, as Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::InjectTouch(3, TouchPhase::Moved, {130.f, 160.f});
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: 130 - 100 is 30 and 160 - 200 is -40.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30.f, -40.f}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{130.f, 160.f, 0.f}));

    Input::InjectTouch(3, TouchPhase::Ended, {130.f, 160.f});
    world.StepFrames(1);
    // The touch remains listed in the frame that ends it, so that the end can be seen, and is gone
    // in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    world.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The mouse stays where the last touch left it, even with no finger down.
    EXPECT_EQ(Input::mousePosition(), (Vector3{130.f, 160.f, 0.f}));
}

TEST(InputTouches, TwoFingersShareAFrameButOneFingerTakesOneEventPerFrame) {
    TestWorld world;
    Input::InjectTouch(0, TouchPhase::Began, {10.f, 10.f});
    Input::InjectTouch(1, TouchPhase::Began, {20.f, 20.f});
    // Finger 0 already has an event in the first frame, so this move waits for the second. By then
    // finger 1 has nothing new and reads Stationary.
    Input::InjectTouch(0, TouchPhase::Moved, {15.f, 10.f});
    world.StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

TEST(InputTouches, EventsThatDoNotFitAFingerAreLoggedAndDropped) {
    TestWorld world;
    Input::InjectTouch(5, TouchPhase::Moved, {1.f, 1.f});
    world.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(world.log().Contains("[InputSystem] finger 5 is not down"));

    Input::InjectTouch(5, TouchPhase::Began, {1.f, 1.f});
    Input::InjectTouch(5, TouchPhase::Began, {9.f, 9.f});
    world.StepFrames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    // The second Began is dropped whole, so it does not move the finger to its own position.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1.f, 1.f}));
    EXPECT_TRUE(world.log().Contains("[InputSystem] finger 5 is already down"));

    // An index outside the list is logged and answered with a default Touch.
    EXPECT_EQ(Input::GetTouch(4).phase, Touch{}.phase);
    EXPECT_TRUE(world.log().Contains("[Input] GetTouch: index 4 out of range"));
}

TEST(InputTouches, QuickTapsAtOneSpotCountUp) {
    TestWorld world;
    std::vector<int> counts;
    auto step = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            world.StepFrames(1);
            // Only beginnings are collected, so a tap adds one count and not another for its end.
            for (int i = 0; i < Input::touchCount(); ++i)
                if (Input::GetTouch(i).phase == TouchPhase::Began)
                    counts.push_back(Input::GetTouch(i).tapCount);
        }
    };
    Input::InjectDoubleTap({500.f, 500.f});
    step(4);
    Input::InjectTap({900.f, 1500.f});  // elsewhere
    step(2);
    world.StepSeconds(1.0);
    Input::InjectTap({900.f, 1500.f});  // too late
    step(2);
    // The double tap counts 1 and 2. The tap elsewhere starts again at 1, and so does the last
    // one, which hits the same spot but a second later.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
}

// What each frame shows: touches as finger and phase ("0B", "1E"), keys going down ("a+") and
// up ("a-").
std::vector<std::string> FramesSeen(TestWorld& world, int frames) {
    std::vector<std::string> seen;
    for (int f = 0; f < frames; ++f) {
        world.StepFrames(1);
        std::string frame;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch touch = Input::GetTouch(i);
            if (touch.phase == TouchPhase::Began || IsTouchOver(touch.phase))
                frame += std::to_string(touch.fingerId) +
                         (touch.phase == TouchPhase::Began ? "B " : "E ");
        }
        for (const char* key : {"a", "b"}) {
            if (Input::GetKeyDown(key)) frame += std::string(key) + "+ ";
            if (Input::GetKeyUp(key)) frame += std::string(key) + "- ";
        }
        seen.push_back(frame);
    }
    return seen;
}

// The injection is stored as a function because it has to run after the case's own world has been
// made.
struct BurstCase {
    const char* name;
    std::function<void()> inject;
    std::vector<std::string> frames;
};

TEST(InputBursts, EachFingerAndKeyTakesItsDueEventsOneAFrameWithoutHoldingBackTheOthers) {
    const BurstCase cases[] = {
        {"taps given together go down together, each on a finger of its own",
         [] {
             for (int i = 0; i < 3; ++i) Input::InjectTap({100.f * float(i + 1), 500.f});
         },
         {"0B 1B 2B ", "0E 1E 2E ", ""}},
        {"a busy key defers only its own next event",
         [] {
             // Four events for "a" spread over four frames, while "b", queued last, still goes
             // down in the first.
             for (int i = 0; i < 2; ++i) {
                 Input::InjectKeyDown("a");
                 Input::InjectKeyUp("a");
             }
             Input::InjectKeyDown("b");
         },
         {"a+ b+ ", "a- ", "a+ ", "a- ", ""}},
        {"a finger waiting in the queue is not handed out again",
         [] {
             // The tap is given its finger when it is injected, before any frame has run. Finger 0
             // is not down yet but has queued events, so the tap gets finger 1.
             Input::InjectTouch(0, TouchPhase::Began, {10.f, 10.f});
             Input::InjectTouch(0, TouchPhase::Ended, {10.f, 10.f});
             Input::InjectTap({900.f, 900.f});
         },
         {"0B 1B ", "0E 1E ", ""}},
        {"an event due later is not held up by a deferred one",
         [] {
             // The third event for "a" is deferred to the third frame. The event for "b" is due
             // after 1.5 frames and shows in the second, ahead of it.
             Input::InjectKeyDown("a");
             Input::InjectKeyUp("a");
             Input::InjectKeyDown("a");
             // Between the first frame and the second.
             Input::Schedule(1.5 / Application::EffectiveFrameRate(),
                             InputEvent{InputEvent::Kind::KeyDown, 0, TouchPhase::Began, {}, "b"});
         },
         {"a+ ", "a- b+ ", "a+ ", ""}},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        c.inject();
        // The number of expected entries sets the number of frames. Each case ends with an empty
        // one, which proves that no event is left over.
        EXPECT_EQ(FramesSeen(world, int(c.frames.size())), c.frames);
    }
}

TEST(InputBursts, AThousandTapsTakeTwoFramesAndFreedFingersAreHandedOutFromTheLowest) {
    TestWorld world;
    Input::InjectTouch(1, TouchPhase::Began, {10.f, 10.f});
    for (int i = 0; i < 1000; ++i) Input::InjectTap({float(i), 100.f});
    world.StepFrames(1);
    // One finger held down plus a thousand taps. The held finger 1 went down first and sits at
    // index 0, so the taps start at index 1 with finger 0.
    ASSERT_EQ(Input::touchCount(), 1001);
    // Finger 1 was taken, so the taps use 0, 2, 3, ..., 1000.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1000).fingerId, 1000);
    world.StepFrames(1);
    // Index 0 is skipped because finger 1 is still held and outlasts the taps.
    for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(IsTouchOver(Input::GetTouch(i).phase)) << i;
    world.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    Input::InjectTap({500.f, 500.f});
    Input::InjectTap({600.f, 500.f});
    world.StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 3);
    // With finger 1 still down, the lowest ids freed by the earlier taps are 0 and 2.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
}

TEST(InputStrokes, SwipeIsBeganThenEvenStepsEndingAtItsTarget) {
    TestWorld world;
    // At 40 frames a second a frame lasts 0.025 seconds, the same as one of the three steps in
    // 0.075, so each step lands in a frame of its own.
    Application::SetTargetFrameRate(40);
    Input::InjectTouch(0, TouchPhase::Began, {0.f, 0.f});  // the stroke takes the next free finger
    Input::InjectSwipe({100.f, 100.f}, {100.f, 400.f}, 0.075f, 3);
    std::vector<std::pair<TouchPhase, float>> seen;
    // The stroke fills four frames. The fifth would show a touch that lingers after its end.
    for (int i = 0; i < 5; ++i) {
        world.StepFrames(1);
        for (int t = 0; t < Input::touchCount(); ++t)
            if (Input::GetTouch(t).fingerId == 1)
                seen.emplace_back(Input::GetTouch(t).phase, Input::GetTouch(t).position.y);
    }
    using P = TouchPhase;
    // The 300 units of height are split into three steps of 100, and the last step is the end
    // itself, so there are two moves and not three.
    EXPECT_EQ(seen,
              (std::vector<std::pair<P, float>>{
                  {P::Began, 100.f}, {P::Moved, 200.f}, {P::Moved, 300.f}, {P::Ended, 400.f}}));
}

}  // namespace
}  // namespace platform::testing
