/*
 * Tests coroutine routines and delayed invokes on a Behaviour, driven by stepping a TestWorld
 * frame by frame. Runner's routines suspend on the different waits and record each resumption with
 * the frame number, so the expected logs fix both the order and the exact frame. A routine's first
 * step runs inside StartRoutine; later steps need StepFrames. Other tests cover what ends a
 * routine: stopping, deactivation, destruction or an exception.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// An operation that finishes when the test sets done, which lets the test choose the frame in
// which the waiting routine resumes.
struct FakeOperation : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
};

class Runner : public Behaviour {
    PLATFORM_TYPE(Runner, Behaviour)

    std::vector<std::string> log;
    bool flag = false;
    std::shared_ptr<FakeOperation> operation = std::make_shared<FakeOperation>();

    // Appends the text with the current frame, for example "start@0" before any frame has been
    // stepped.
    void Note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(Time::frameCount()));
    }

    Routine Timers() {
        Note("start");
        co_await WaitForSeconds{0.1};
        Note("seconds");
        co_await NextFrame{};
        Note("next");
        co_await EndOfFrame{};
        Note("eof");
    }
    Routine Conditions() {
        co_await WaitUntil{[this] { return flag; }};
        Note("until");
        co_await WaitWhile{[this] { return flag; }};
        Note("while");
        co_await operation;
        Note("async");
    }
    Routine Child() {
        Note("child");
        co_await NextFrame{};
        Note("child-done");
    }
    // The child's first step runs at once, within the parent's. The parent resumes one frame after
    // the child ends: "child-done@1", then "parent@2".
    Routine Parent() {
        co_await Child();
        Note("parent");
    }
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    // Stopping from inside does not cut the body short at that call. It runs on to the next
    // co_await, where it is left suspended for good, so "after" is never logged.
    Routine StopsItself() {
        Note("before");
        StopAllRoutines();
        co_await NextFrame{};
        Note("after");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    void Tick() { ++invoked; }

    int ticks = 0;
    int invoked = 0;
};

// Makes Tick reachable by its name, which Invoke, InvokeRepeating and CancelInvoke rely on.
PLATFORM_REGISTER(Runner, "Tests.Runner") {
    type.Method("Tick", &Runner::Tick);
}

class Routines : public ::testing::Test {
  protected:
    TestWorld world;
    // Must stay below world, because its initialiser uses world and members are initialised in
    // declaration order.
    Runner* runner = world.Create("runner")->AddComponent<Runner>();
    using Log = std::vector<std::string>;
};

TEST_F(Routines, FirstStepRunsInsideStartThenEachWaitResumesAtItsPointOfTheFrame) {
    Application::SetTargetFrameRate(40);
    runner->StartRoutine(runner->Timers());
    EXPECT_EQ(runner->log, (Log{"start@0"}));
    world.StepFrames(6);
    // 0.1 s at 40 frames per second is four frames; next frame; end of that same frame.
    EXPECT_EQ(runner->log, (Log{"start@0", "seconds@4", "next@5", "eof@5"}));
}

TEST_F(Routines, ConditionsAndAsyncOperations) {
    runner->StartRoutine(runner->Conditions());
    world.StepFrames(3);
    EXPECT_TRUE(runner->log.empty());
    // Three frames have passed, so the change is seen in frame 4. Clearing the flag is seen in
    // frame 5, frames 6 and 7 wait on the operation, and frame 8 finds it done.
    runner->flag = true;
    world.StepFrames(1);
    runner->flag = false;
    world.StepFrames(1);
    world.StepFrames(2);
    EXPECT_EQ(runner->log, (Log{"until@4", "while@5"}));
    runner->operation->done = true;
    world.StepFrames(1);
    EXPECT_EQ(runner->log.back(), "async@8");
}

TEST_F(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->log, (Log{"child@0"}));
    world.StepFrames(2);
    EXPECT_EQ(runner->log, (Log{"child@0", "child-done@1", "parent@2"}));
}

TEST_F(Routines, StopOneStopAllAndDeactivationEndRoutines) {
    RoutineHandle one = runner->StartRoutine(runner->Forever());
    runner->StartRoutine(runner->Forever());
    world.StepFrames(1);
    // Each of the two routines ticks once inside StartRoutine and once in the frame: 2 + 2 = 4.
    // With one stopped, the next frame adds just one.
    EXPECT_EQ(runner->ticks, 4);
    runner->StopRoutine(one);
    EXPECT_FALSE(one.IsRunning());
    world.StepFrames(1);
    EXPECT_EQ(runner->ticks, 5);
    // Deactivation ends the remaining routine, and activating the object again does not bring it
    // back.
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(runner->ticks, 5);
    EXPECT_EQ(world.engine().Routines().RunningCount(), 0);
}

TEST_F(Routines, DisablingTheBehaviourKeepsItsRoutinesRunning) {
    runner->StartRoutine(runner->Forever());
    runner->SetEnabled(false);
    world.StepFrames(2);
    // One tick at the start plus one for each of the two frames.
    EXPECT_EQ(runner->ticks, 3);
}

TEST_F(Routines, ARoutineMayStopItselfAndDestroyingTheOwnerEndsThem) {
    runner->StartRoutine(runner->StopsItself());
    world.StepFrames(2);
    EXPECT_EQ(runner->log, (Log{"before@0"}));
    runner->StartRoutine(runner->Forever());
    // The runner pointer must not be used after this, so the check goes through the engine's
    // running count.
    Object::DestroyImmediate(runner->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(world.engine().Routines().RunningCount(), 0);
}

TEST_F(Routines, InactiveObjectCannotStartOneAndAnExceptionIsLogged) {
    runner->StartRoutine(runner->Throws());
    world.StepFrames(2);
    // The exception does not escape StepFrames; it ends up in the log with the name of the owning
    // object.
    EXPECT_TRUE(world.log().Contains("[Routine] runner: routine failed"));
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()));
    EXPECT_TRUE(world.log().Contains("inactive object runner"));
}

TEST_F(Routines, InvokeCallsRegisteredMethodsByName) {
    // Frames last 0.1 s, so a delay of 0.25 s has not passed after two frames (0.2 s) but has
    // after three (0.3 s).
    Application::SetTargetFrameRate(10);
    runner->Invoke("Tick", 0.25f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    world.StepFrames(2);
    EXPECT_EQ(runner->invoked, 0);
    world.StepFrames(1);
    EXPECT_EQ(runner->invoked, 1);
    EXPECT_FALSE(runner->IsInvoking());

    // No initial delay and a period of one frame give one call in each of the three frames, taking
    // invoked from 1 to 4.
    runner->InvokeRepeating("Tick", 0.f, 0.1f);
    world.StepFrames(3);
    EXPECT_EQ(runner->invoked, 4);
    runner->CancelInvoke("Tick");
    world.StepFrames(3);
    EXPECT_EQ(runner->invoked, 4);

    runner->Invoke("Missing", 0.f);
    world.StepFrames(1);
    EXPECT_TRUE(world.log().Contains("has no method Missing"));
}

}  // namespace
}  // namespace platform::testing
