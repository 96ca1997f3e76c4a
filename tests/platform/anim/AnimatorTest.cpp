/*
 * Drives an Animator through a world stepped at a fixed frame rate and checks its states, blends,
 * events and listener calls step by step. MakeRunner puts an AnimationLog beside the animator, the
 * controller's listeners and events write lines into it, and Take hands those lines over and
 * empties it. Requests such as Play or SetTrigger are acted on during a step, so the tests make a
 * request, step the world, then look. The fixture remembers only the newest runner; earlier ones
 * stay in the world and are stepped along with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/anim/AnimationLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/Resources.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

using Lines = std::vector<std::string>;

// A runner animated by tests/data/anim/Animators/Runner.json at the game's 40 frames a second:
// Run (1 s, looping, steps at 0.25 and 0.75) goes to Jump (0.5 s) on the Jump trigger with a
// 0.1 s blend; Jump plays out to Run; any state goes to Dead on the Die trigger.
class AnimatorTest : public ::testing::Test {
  protected:
    // At 40 frames a second a step is 0.025 s, on which the step counts in these tests rest.
    AnimatorTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "anim") {
        Application::SetTargetFrameRate(40);
    }

    // Points object and log at the new runner, so a test that makes several must save the earlier
    // log if it still needs it.
    Animator* MakeRunner(const std::string& controller = "Animators/Runner") {
        object = world.Create("runner");
        log = object->AddComponent<AnimationLog>();
        Animator* animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>(controller));
        return animator;
    }
    // What the log got since the last call, without the per-step updates unless asked.
    Lines Take(bool withUpdates = false) {
        Lines out;
        for (const auto& line : log->lines)
            if (withUpdates || line.find(".update") == std::string::npos) out.push_back(line);
        // Drops the filtered updates as well, so a later Take(true) shows only what came after
        // this call.
        log->lines.clear();
        return out;
    }
    // Rounds, since a product just below a whole number would lose a step if cut off: 0.1 s gives
    // 4 steps and 0.5 s gives 20.
    static int StepsFor(double seconds) { return int(std::lround(seconds * 40.0)); }

    TestWorld world;
    GameObject* object = nullptr;
    AnimationLog* log = nullptr;
};

// Compares whole lines, unlike the world log's Contains, which looks for a part of one.
bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(AnimatorTest, StartsInTheDefaultStateOfEveryLayer) {
    Animator* animator = MakeRunner();
    EXPECT_TRUE(animator->isInitialized());
    world.StepFrames(1);
    AnimatorStateInfo base = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(base.IsName("Run"));
    // A state answers to its bare name and to its name behind its own layer's, but not behind
    // another layer's.
    EXPECT_TRUE(base.IsName("Base Layer.Run"));
    EXPECT_FALSE(base.IsName("Upper.Run"));
    EXPECT_TRUE(base.IsTag("Locomotion"));
    EXPECT_TRUE(base.loop);
    EXPECT_FLOAT_EQ(base.length, 1.f);
    // Normalized time counts plays, not seconds: one step of 0.025 s is 0.025 of Run's 1 s, and
    // 0.0125 of Idle's 2 s on the upper layer.
    EXPECT_NEAR(base.normalizedTime, Time::deltaTime(), 1e-6);
    AnimatorStateInfo upper = animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_TRUE(upper.IsName("Idle"));
    EXPECT_NEAR(upper.normalizedTime, Time::deltaTime() / 2.f, 1e-6);
    EXPECT_EQ(Take(), (Lines{"run.enter"}));
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndDriveIntAndBoolConditions) {
    struct Case {
        int lane;
        bool grounded;
        bool slides;
    };
    // Slide needs both Lane 2 and Grounded, so each of the last two rows takes one of them away. A
    // new runner per row lets the defaults be checked afresh.
    for (Case c : {Case{2, true, true}, Case{2, false, false}, Case{1, true, false}}) {
        Animator* animator = MakeRunner();
        EXPECT_TRUE(animator->GetBool("Grounded"));
        EXPECT_EQ(animator->GetInteger("Lane"), 1);
        EXPECT_FLOAT_EQ(animator->GetFloat("Pace"), 1.f);
        animator->SetInteger("Lane", c.lane);
        animator->SetBool("Grounded", c.grounded);
        world.StepFrames(1);
        // Slide is already the current state after one step, so its transition has no blend;
        // during a blend the state being left is still the current one.
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Slide"), c.slides)
            << "lane " << c.lane << ", grounded " << c.grounded;
    }
}

// A state whose transitions found none ready for many steps still leaves at the first step
// after a parameter makes one ready, whichever kind of parameter and however it got there.
TEST_F(AnimatorTest, AConditionMetAfterQuietStepsFiresAtTheNextStep) {
    // Here before must leave Run with no transition ready, and after must make one ready.
    struct Case {
        const char* name;
        std::function<void(Animator&)> before;
        std::function<void(Animator&)> after;
        const char* expected;
    };
    const Case cases[] = {
        {"bool last",
         [](Animator& a) {
             // Lane is right from here on and Grounded alone holds the transition back, so the
             // later SetBool is the only change that can release it.
             a.SetBool("Grounded", false);
             a.SetInteger("Lane", 2);
         },
         [](Animator& a) { a.SetBool("Grounded", true); }, "Slide"},
        {"int last, bool set again unchanged", [](Animator& a) { a.SetInteger("Lane", 3); },
         [](Animator& a) {
             // Writing the value it already has changes nothing and must not hide the change to
             // Lane that follows.
             a.SetBool("Grounded", true);
             a.SetInteger("Lane", 2);
         },
         "Slide"},
        {"int back and forth",
         [](Animator& a) {
             // Lane is 2 only between two calls. No step sees it, so nothing may fire until it is
             // set again later.
             a.SetInteger("Lane", 2);
             a.SetInteger("Lane", 0);
         },
         [](Animator& a) { a.SetInteger("Lane", 2); }, "Slide"},
        {"trigger", [](Animator&) {}, [](Animator& a) { a.SetTrigger("Die"); }, "Dead"},
        {"after a return to the quiet state", [](Animator& a) { a.Play("Slide"); },
         [](Animator& a) { a.SetInteger("Lane", 2); }, "Slide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* animator = MakeRunner();
        world.StepFrames(1);
        c.before(*animator);
        // Slide plays out to Run within these steps.
        world.StepFrames(StepsFor(1.0));
        // Stops the case unless Run is settled; otherwise the state seen after the next step could
        // come from an earlier change.
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
        ASSERT_FALSE(animator->IsInTransition(0));
        c.after(*animator);
        world.StepFrames(1);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.expected));
    }
}

TEST_F(AnimatorTest, TriggerStartsItsTransitionOnceAndIsUsedUp) {
    Animator* animator = MakeRunner();
    world.StepFrames(1);
    animator->SetTrigger("Jump");
    world.StepFrames(1);
    // The blend starts in this step: until its 0.1 s are over, Run stays current and Jump is
    // reported as next.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Jump"));
    // Long enough for the blend, for Jump to play out and for Run to go on. Had the trigger stayed
    // set, Run would start Jump again and the counts below would exceed 1.
    world.StepSeconds(2.0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "jump.enter"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "jump.exit"), 1);
}

TEST_F(AnimatorTest, UnusedTriggerStaysSetUntilATransitionUsesItOrItIsReset) {
    for (bool reset : {false, true}) {
        Animator* animator = MakeRunner();
        world.StepFrames(1);
        // Only Jump has a transition on Flip: set during Run, it waits.
        animator->SetTrigger("Flip");
        // Ten steps in Run pass without anything using Flip, which shows that a trigger does not
        // lapse with time.
        world.StepFrames(10);
        if (reset) animator->ResetTrigger("Flip");
        animator->SetTrigger("Jump");
        // One step starts the blend to Jump and four more complete it; by then Jump must have used
        // the waiting Flip, unless it was reset.
        world.StepFrames(StepsFor(0.1) + 1);
        EXPECT_EQ(Contains(Take(), "flip.enter"), !reset) << "reset " << reset;
    }
}

TEST_F(AnimatorTest, ExitTimeTransitionLeavesWhenTheStatePlaysOut) {
    Animator* animator = MakeRunner();
    animator->Play("Jump");
    const int steps = StepsFor(0.5);
    // The step that acts on Play also advances Jump, so 19 of its 20 steps bring it to 0.95, still
    // short of the exit at 1.
    world.StepFrames(steps - 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f - 1.f / steps, 1e-5);
    world.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorTest, ExitTimeOfALoopingStateComesBackEveryPlay) {
    Animator* animator = MakeRunner();
    // Idle (2 s, looping) goes to Wave at 0.5 of a play once Grounded is false; cleared past
    // the first play's 0.5, it waits for the second's.
    world.StepFrames(StepsFor(1.4));
    animator->SetBool("Grounded", false);
    // 1.4 s are 56 steps, or 0.7 of a play. These 63 make it 119, or 1.4875 plays, just short of
    // the second play's exit at 1.5, which the next step reaches.
    world.StepFrames(StepsFor(3.0 - 1.4) - 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
    world.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryState) {
    for (const char* from : {"Run", "Jump", "Dead"}) {
        Animator* animator = MakeRunner();
        animator->Play(from);
        world.StepFrames(3);
        // Discards what came before the trigger. When the runner is already in Dead, this removes
        // the first entry's Weigh, so the one found below proves that Dead was entered again.
        Take();
        animator->SetTrigger("Die");
        world.StepFrames(1);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Dead")) << from;
        // Dead's event at time 0 comes with its first step.
        world.StepFrames(1);
        EXPECT_TRUE(Contains(Take(), "Weigh:" + std::to_string(0.5f))) << from;
    }
}

TEST_F(AnimatorTest, InTransitionForItsDuration) {
    struct Case {
        const char* how;
        int stepsSeen;
    };
    // Both last their duration of game time. A trigger's transition starts at the end of a
    // step; a cross-fade starts at the beginning of the next one, so one step fewer ends
    // inside it.
    for (Case c : {Case{"trigger", StepsFor(0.1)}, Case{"cross-fade", StepsFor(0.2) - 1}}) {
        Animator* animator = MakeRunner();
        world.StepFrames(1);
        if (std::string(c.how) == "trigger")
            animator->SetTrigger("Jump");
        else
            animator->CrossFade("Jump", 0.2f);  // a fraction of Run's 1 s
        int steps = 0;
        // Counts the steps after which the blend is still running: 4 for the trigger and 7 for the
        // cross-fade. The limit of 100 keeps a blend that does not end from hanging the test.
        for (world.StepFrames(1); animator->IsInTransition(0) && steps < 100; world.StepFrames(1))
            ++steps;
        EXPECT_EQ(steps, c.stepsSeen) << c.how;
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump")) << c.how;
        EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Jump")) << c.how;
    }
}

TEST_F(AnimatorTest, ListenersHearEnterUpdateAndExitInOrder) {
    Animator* animator = MakeRunner();
    world.StepFrames(1);
    animator->SetTrigger("Jump");
    world.StepFrames(StepsFor(0.1) + 1);
    // Updates follow the state changes of their step. The first step gives run.enter and
    // run.update; the trigger's step enters Jump and updates both states. The loop adds three more
    // steps of both, and the sixth step ends the blend with run.exit, leaving only Jump to update.
    Lines expected = {"run.enter", "run.update", "jump.enter", "run.update", "jump.update"};
    for (int i = 1; i < StepsFor(0.1); ++i)
        expected.insert(expected.end(), {"run.update", "jump.update"});
    expected.insert(expected.end(), {"run.exit", "jump.update"});
    EXPECT_EQ(Take(true), expected);
}

TEST_F(AnimatorTest, EveryAnimatorHasItsOwnCopyOfTheAuthoredListeners) {
    Animator* first = MakeRunner("Animators/Counter");
    // Saved now, because the next MakeRunner points log at the second runner.
    AnimationLog* firstLog = log;
    Animator* second = MakeRunner("Animators/Counter");
    world.StepFrames(1);
    first->Play("B");
    world.StepFrames(1);
    first->Play("A");
    world.StepFrames(1);
    // The first animator enters A twice and counts to 12, while the second, running the same
    // controller, stays at its own 11. With one listener between them the counts would run
    // together.
    EXPECT_EQ(firstLog->lines, (Lines{"entries=11", "entries=12"}));
    EXPECT_EQ(Take(), (Lines{"entries=11"}));
    EXPECT_TRUE(second->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorTest, EventsFireWhereTheStatePassesTheirTimesAcrossLoops) {
    struct Case {
        float pace;
        int frames;
    };
    // Two plays of Run: over 80 steps, or within one step at 80 times the pace.
    for (Case c : {Case{1.f, 80}, Case{80.f, 1}}) {
        Animator* animator = MakeRunner();
        animator->SetFloat("Pace", c.pace);
        // At pace 1, 80 steps of 0.025 s make 2 s; at pace 80, a single step covers the same 2 s.
        world.StepFrames(c.frames);
        // Both ways must give the four events of two plays in playing order, even when one step
        // passes the loop point.
        EXPECT_EQ(Take(), (Lines{"run.enter", "Step:1", "Step:2", "Step:1", "Step:2"}))
            << "pace " << c.pace;
    }
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopPlaysItsEventsOnceAndRunsOnPastItsEnd) {
    Animator* animator = MakeRunner();
    animator->Play("Dead");
    world.StepSeconds(2.5);
    Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Weigh:" + std::to_string(0.5f)), 1);
    // Time goes on past 1 in a state that does not loop: after 2.5 s the 1 s state stands at 2.5
    // plays, not at its end.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-4);
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheStateWhereItIs) {
    Animator* animator = MakeRunner();
    animator->Play("Jump");
    // Stops one step before Jump would hand over to Run, so any movement at speed zero would show
    // as a change of state.
    world.StepFrames(StepsFor(0.5) - 1);
    animator->SetSpeed(0.f);
    world.StepFrames(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_EQ(Take(), (Lines{"jump.enter", "Say:top"}));
    animator->SetSpeed(1.f);
    world.StepFrames(1);
    // The missing step now passes Jump's end. Its last event comes first, then the transition
    // enters Run before it leaves Jump.
    EXPECT_EQ(Take(), (Lines{"Land", "run.enter", "jump.exit"}));
}

TEST_F(AnimatorTest, AnEventNobodyReceivesIsLoggedOnce) {
    GameObject* go = world.Create("bare");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Animators/Runner"));
    // Three plays of Run send Step six times, yet the missing receiver is reported once, not at
    // each event.
    world.StepSeconds(3.0);
    EXPECT_EQ(world.log().Count("[Animator] bare has no receiver for the animation event \"Step\""),
              1);
}

TEST_F(AnimatorTest, PlayAndCrossFadeTakeEffectAtTheNextStep) {
    Animator* animator = MakeRunner();
    world.StepFrames(1);
    Take();
    animator->Play("Jump", 0, 0.5f);
    // Asking between the request and the step still gives the old state.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    world.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    // Starts at 0.5 and advances in the same step: 0.025 s of Jump's 0.5 s adds 0.05.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.55f, 1e-5);
    // The event at the starting point counts.
    EXPECT_EQ(Take(), (Lines{"run.exit", "jump.enter", "Say:top"}));

    animator->CrossFade("Run", 0.5f);  // half of Jump's 0.5 s
    world.StepFrames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    // Only the entry is heard so far, since Jump is not left until the blend ends.
    EXPECT_EQ(Take(), (Lines{"run.enter"}));
}

TEST_F(AnimatorTest, PlayFindsTheLayerOfTheStateOrLogs) {
    Animator* animator = MakeRunner();
    // With no layer given, the state is looked for across the layers, and Wave is on layer 1.
    animator->Play("Wave");
    world.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsTag("Gesture"));
    // Neither request may change a layer: one name is unknown, and Run exists on layer 0 but not
    // on the layer asked for.
    animator->Play("Nowhere");
    animator->Play("Run", 1);
    world.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_TRUE(world.log().Contains("[Animator] runner has no state \"Nowhere\""));
    EXPECT_TRUE(world.log().Contains("[Animator] runner has no state \"Run\" on layer 1"));
}

TEST_F(AnimatorTest, SwitchingOffAndOnStartsOverWithTriggersCleared) {
    for (bool wholeObject : {true, false}) {
        Animator* animator = MakeRunner();
        world.StepFrames(10);
        // Both triggers are set without a step in between, so they are still waiting when the
        // animator is switched off.
        animator->SetTrigger("Flip");
        animator->SetTrigger("Jump");
        if (wholeObject) {
            object->SetActive(false);
            object->SetActive(true);
        } else {
            animator->SetEnabled(false);
            animator->SetEnabled(true);
        }
        AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Run"));
        // Back at the start of Run at once, before any step, although ten steps had been played.
        EXPECT_EQ(info.normalizedTime, 0.f);
        Take();
        world.StepFrames(1);
        // The default state is entered again with the next step, and no jump.enter follows it, so
        // Jump's trigger is gone.
        EXPECT_EQ(Take(), (Lines{"run.enter"})) << "whole object " << wholeObject;
        // Only Jump can use Flip, so the runner has to be in Jump to show that this trigger was
        // cleared too.
        animator->Play("Jump");
        world.StepFrames(5);
        EXPECT_FALSE(Contains(Take(), "flip.enter")) << "whole object " << wholeObject;
    }
}

TEST_F(AnimatorTest, FinishCurrentStatePassesTheRestAtTheNextStep) {
    Animator* animator = MakeRunner();
    animator->Play("Jump");
    world.StepFrames(1);
    Take();
    animator->FinishCurrentState(0);
    // The time moves to the end immediately, but the events in between wait for the next step.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
    world.StepFrames(1);
    // The skipped part is played, not dropped: both events come in order before Jump goes on to
    // Run.
    EXPECT_EQ(Take(), (Lines{"Say:top", "Land", "run.enter", "jump.exit"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorTest, FinishCurrentStateDuringATransitionEndsItAndTheStateBlendedTo) {
    Animator* animator = MakeRunner();
    world.StepFrames(1);
    animator->SetTrigger("Jump");
    world.StepFrames(1);
    Take();
    animator->FinishCurrentState(0);
    world.StepFrames(1);
    // Jump's remaining events come first. Then the unfinished blend ends with run.exit, and Jump,
    // now at its end, hands over to Run, which is entered anew.
    EXPECT_EQ(Take(), (Lines{"Say:top", "Land", "run.exit", "run.enter", "jump.exit"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

// Land is Jump's last event and comes just before the handover to Run, so whatever still happens
// after the object has gone would show as further lines.
TEST_F(AnimatorTest, AStepStopsWhenAnEventRemovesTheAnimatorsObject) {
    for (auto onLand : {AnimationLog::OnLand::Deactivate, AnimationLog::OnLand::Destroy}) {
        Animator* animator = MakeRunner();
        // A Ref turns false once its object is destroyed, which the raw pointer cannot tell.
        Ref<Animator> alive(animator);
        log->onLand = onLand;
        animator->Play("Jump");
        world.StepFrames(1);
        animator->FinishCurrentState(0);
        world.StepFrames(3);
        if (onLand == AnimationLog::OnLand::Destroy) {
            EXPECT_FALSE(alive);
            // The object, its log and the animator no longer exist in this round, so nothing below
            // may touch them.
            continue;
        }
        // Stopped at Land: Jump never handed over to Run.
        EXPECT_EQ(Take(), (Lines{"jump.enter", "Say:top", "Land"}));
        object->SetActive(true);
        // Switching the object on again starts over in the default state instead of resuming Jump
        // at its end.
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    }
}

TEST_F(AnimatorTest, WithoutAControllerNothingPlays) {
    GameObject* go = world.Create("empty");
    auto* animator = go->AddComponent<Animator>();
    EXPECT_FALSE(animator->isInitialized());
    animator->SetTrigger("Jump");
    animator->Play("Run");
    world.StepFrames(3);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // A query with nothing to play gives an empty state with length zero.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // One message covers both requests and all three steps.
    EXPECT_EQ(world.log().Count("[Animator] empty has no controller to play"), 1);
}

TEST_F(AnimatorTest, UnknownParameterNamesAreLoggedOnceAndIgnored) {
    struct Case {
        std::function<void(Animator&)> use;
        std::string warning;
    };
    // The name must match in type as well: Jump exists, but as a Trigger, so setting it as a Float
    // is refused like an unknown name. A refused read gives 0.
    const std::vector<Case> cases = {
        {[](Animator& a) { a.SetBool("Nope", true); }, "has no Bool parameter \"Nope\""},
        {[](Animator& a) { a.SetFloat("Jump", 1.f); }, "has no Float parameter \"Jump\""},
        {[](Animator& a) { EXPECT_EQ(a.GetInteger("Nope"), 0); }, "has no Int parameter \"Nope\""},
        {[](Animator& a) { a.SetTrigger("Grounded"); }, "has no Trigger parameter \"Grounded\""},
    };
    for (const auto& c : cases) {
        Animator* animator = MakeRunner();
        c.use(*animator);
        c.use(*animator);
        // The log is shared by all rounds, so each row's warning text has to differ from the
        // others. Using the name twice shows that the repeat stays silent.
        EXPECT_EQ(world.log().Count(c.warning), 1) << c.warning;
        EXPECT_TRUE(animator->GetBool("Grounded"));
    }
}

TEST_F(AnimatorTest, LayersByIndexAndName) {
    Animator* animator = MakeRunner();
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
    animator->SetLayerWeight(1, 0.75f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_TRUE(animator->HasState(1, "Wave"));
    EXPECT_FALSE(animator->HasState(0, "Wave"));
    // The controller has layers 0 and 1; asking about a layer beyond them gives false or a weight
    // of 0 instead of failing.
    EXPECT_FALSE(animator->HasState(2, "Wave"));
    EXPECT_EQ(animator->GetLayerWeight(2), 0.f);
    EXPECT_TRUE(world.log().Contains("[Animator] runner has no layer 2"));
    animator->Rebind();
    // Rebind drops the weight set at run time and brings back the controller's default of 0.25.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
}

TEST_F(AnimatorTest, IKGoalsAreRecorded) {
    Animator* animator = MakeRunner();
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.f);
    animator->SetIKPosition(AvatarIKGoal::LeftHand, Vector3(1.f, 2.f, 3.f));
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.5f);
    animator->SetIKRotation(AvatarIKGoal::RightFoot, Quaternion(0.f, 1.f, 0.f, 0.f));
    animator->SetIKRotationWeight(AvatarIKGoal::RightFoot, 1.f);
    // Each goal keeps its position, rotation and two weights apart from those of the other goals.
    // They are stored unchanged, so exact comparison works, and a goal not yet set reads zero.
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.5f);
    EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::RightFoot), Quaternion(0.f, 1.f, 0.f, 0.f));
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), 1.f);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(0.f));
}

// After each step, one IK message per layer marked for the pass, in layer order; the look-at
// is recorded like the goals.
TEST_F(AnimatorTest, EachStepEndsWithAnIKMessageForEveryLayerMarkedForIt) {
    Animator* animator = MakeRunner("Animators/Aiming");
    world.StepFrames(2);
    // Two steps, each with one message for layer 1 and then one for layer 3; the unmarked layers
    // between and before them send nothing.
    EXPECT_EQ(Take(), (Lines{"IK:1", "IK:3", "IK:1", "IK:3"}));
    animator->SetLookAtPosition(Vector3(1.f, 2.f, 3.f));
    animator->SetLookAtWeight(1.f);
    EXPECT_EQ(animator->GetLookAtPosition(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(animator->GetLookAtWeight(), 1.f);
    // A disabled animator is not stepped, so the messages stop as well.
    animator->SetEnabled(false);
    world.StepFrames(1);
    EXPECT_TRUE(Take().empty());

    // Without a layer for the pass, or without a controller, no message.
    MakeRunner();
    world.StepFrames(2);
    for (const std::string& line : Take()) EXPECT_FALSE(line.starts_with("IK:")) << line;
    // The controller is taken away before the first step, so not even an entry is logged.
    MakeRunner("Animators/Aiming")->SetRuntimeAnimatorController(nullptr);
    world.StepFrames(2);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace platform::testing
