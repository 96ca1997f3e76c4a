/*
 * Checks which trigger messages the physics sends, to whom and on which step. The tests place
 * colliders so that their overlaps can be worked out by hand, move or change something, step the
 * scene and compare the recorders' lists. A new pair gives an enter in its first step and stays in
 * later ones, so tests that run on after an enter mostly compare Changes(), while those that look
 * after a single step can compare the raw events.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::testing {
namespace {

using Events = std::vector<std::string>;

// The object must already carry a PhysicsRecorder, as the result of GetComponent is dereferenced
// unchecked.
PhysicsRecorder& RecorderOf(GameObject* go) {
    return *go->GetComponent<PhysicsRecorder>();
}

// A recording sphere of radius 0.5 with a kinematic rigidbody, moved by its transform.
GameObject* Ball(PhysicsScene& scene, Vector3 position) {
    GameObject* ball = scene.Create("ball");
    ball->transform()->SetPosition(position);
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    ball->AddComponent<PhysicsRecorder>();
    return ball;
}

GameObject* Gate(PhysicsScene& scene, Vector3 position) {
    // The box is 1 deep, so it reaches 0.5 to either side of its position along z. Being a
    // trigger, it reports overlaps as trigger messages.
    GameObject* gate = scene.Box("gate", position, {4.f, 4.f, 1.f}, {}, true);
    gate->AddComponent<PhysicsRecorder>();
    return gate;
}

TEST(Trigger, EntersOnceStaysAndExitsOnBothSidesAsABodyPassesThrough) {
    PhysicsScene scene;
    GameObject* gate = Gate(scene, {0.f, 0.f, 5.f});
    GameObject* ball = Ball(scene, {0.f, 0.f, 0.f});
    for (int step = 0; step < 20; ++step) {
        // The gate spans z = 4.5 to 5.5 and the ball advances 0.5 a step. It first touches at step
        // 8 (z = 4.0) and last at step 12 (z = 6.0), which makes one enter and four stays. Step 13
        // brings the exit, and the remaining steps show that nothing follows it.
        ball->transform()->SetPosition({0.f, 0.f, 0.5f * float(step)});
        scene.StepPhysics();
        if (step == 8) {
            EXPECT_EQ(RecorderOf(gate).events, Events{"TriggerEnter:ball"});  // its front at 4.5
        }
    }
    EXPECT_EQ(RecorderOf(gate).Changes(), (Events{"TriggerEnter:ball", "TriggerExit:ball"}));
    EXPECT_EQ(RecorderOf(ball).Changes(), (Events{"TriggerEnter:gate", "TriggerExit:gate"}));
    // Touching from z = 4.0 to 6.0, entering at the first of those steps.
    EXPECT_EQ(RecorderOf(gate).Count("TriggerStay:ball"), 4);
}

TEST(Trigger, PairsReportOnlyWhenOneSideHasARigidbodyOrIsAController) {
    // Each value says where a rigidbody or controller sits in the pair, which decides whether the
    // overlap is reported.
    enum class Mover { Static, Body, ControllerMover, BodyOnTrigger, TriggerWithBody, SameBody };
    struct Case {
        const char* name;
        Mover mover;
        bool reports;
    };
    const Case cases[] = {
        {"two static colliders", Mover::Static, false},
        {"a kinematic body", Mover::Body, true},
        {"a character controller", Mover::ControllerMover, true},
        {"the trigger has the body", Mover::BodyOnTrigger, true},
        {"two triggers, one with a body", Mover::TriggerWithBody, true},
        {"both on one body", Mover::SameBody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case keeps colliders and recorded events from leaking into the next one.
        PhysicsScene scene;
        GameObject* gate = Gate(scene, {0.f, 0.f, 0.f});
        GameObject* mover = scene.Create("mover");
        if (c.mover == Mover::ControllerMover)
            mover->AddComponent<CharacterController>();
        else
            mover->AddComponent<SphereCollider>()->SetIsTrigger(c.mover == Mover::TriggerWithBody);
        if (c.mover == Mover::Body || c.mover == Mover::TriggerWithBody)
            mover->AddComponent<Rigidbody>();
        // The body is on the gate here and the mover has none, so one body on either side is
        // enough.
        if (c.mover == Mover::BodyOnTrigger) gate->AddComponent<Rigidbody>();
        // Parenting the mover under the gate makes the gate's body carry both colliders, and
        // colliders of one body don't report each other.
        if (c.mover == Mover::SameBody) {
            gate->AddComponent<Rigidbody>();
            mover->transform()->SetParent(gate->transform());
        }
        // The second step adds stays where a pair exists, which Changes() drops, and would show an
        // enter that came late or twice.
        scene.StepPhysics(2);
        EXPECT_EQ(RecorderOf(gate).Changes(), c.reports ? Events{"TriggerEnter:mover"} : Events{});
    }
}

TEST(Trigger, ABodyHearsAboutItsChildrensTriggers) {
    PhysicsScene scene;
    GameObject* gate = Gate(scene, {0.f, 0.f, 0.f});
    GameObject* body = scene.Create("body");
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<PhysicsRecorder>();
    GameObject* child = scene.Create("child", body);
    child->AddComponent<SphereCollider>();
    child->AddComponent<PhysicsRecorder>();
    scene.StepPhysics();
    // The body's object has no collider of its own, yet it hears the same message as the child
    // that has one. The gate is told of the child, because the message names the collider's object
    // and not the body's.
    EXPECT_EQ(RecorderOf(body).events, Events{"TriggerEnter:gate"});
    EXPECT_EQ(RecorderOf(child).events, Events{"TriggerEnter:gate"});
    EXPECT_EQ(RecorderOf(gate).events, Events{"TriggerEnter:child"});
}

// A body that comes or goes later changes its own tree's colliders, with the rest of the
// world left as it was measured.
TEST(Trigger, ABodyAddedOrRemovedLaterMakesOrEndsItsCollidersPairs) {
    PhysicsScene scene;
    GameObject* gate = Gate(scene, {0.f, 0.f, 0.f});
    GameObject* ball = scene.Create("ball");
    GameObject* child = scene.Create("child", ball);
    // The collider sits on the child and the body comes and goes on the parent, so the change has
    // to reach down the tree.
    child->AddComponent<SphereCollider>();
    scene.StepPhysics();
    // Neither side has a body yet, so the overlap goes unreported.
    EXPECT_TRUE(RecorderOf(gate).Changes().empty());
    Rigidbody* body = ball->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    scene.StepPhysics();
    EXPECT_EQ(RecorderOf(gate).Changes(), Events{"TriggerEnter:child"});
    Object::Destroy(body);
    // Destroy acts at the end of the frame, so the first step can still see the body; the second
    // one runs without it.
    scene.StepPhysics(2);
    EXPECT_EQ(RecorderOf(gate).Changes(), (Events{"TriggerEnter:child", "TriggerExit:child"}));
}

// A collider's carrying body is looked for again when it, or a bare holder above it, is put
// under a body after the physics measured it without one.
TEST(Trigger, AColliderPutUnderABodyLaterPairsThroughIt) {
    // The first pass reparents the ball itself, the second its holder. In the second the ball's
    // own parent never changes, so the new body can only be found further up the tree.
    for (const bool byHolder : {false, true}) {
        SCOPED_TRACE(byHolder ? "its bare holder is moved" : "it is moved");
        PhysicsScene scene;
        GameObject* gate = Gate(scene, {0.f, 0.f, 0.f});
        GameObject* body = scene.Create("body");
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* holder = scene.Create("holder");
        GameObject* ball = scene.Create("ball", holder);
        ball->AddComponent<SphereCollider>();
        scene.StepPhysics();
        // This step makes the physics measure the ball while it has no body, without which the
        // later move would prove nothing.
        ASSERT_TRUE(RecorderOf(gate).Changes().empty());
        (byHolder ? holder : ball)->transform()->SetParent(body->transform());
        scene.StepPhysics();
        EXPECT_EQ(RecorderOf(gate).Changes(), Events{"TriggerEnter:ball"});
    }
}

// Bodies meet each other however they lie along the track: a long one reaching past several,
// some close together, one out of reach and one overlapping only in z.
TEST(Trigger, BodiesMeetEveryOtherBodyTheyOverlap) {
    PhysicsScene scene;
    // The beam spans z = 0 to 10 and x = -0.5 to 0.5. It overlaps the balls at 9, 0.5, 4 and 4.8,
    // but not the one at x = 3, which starts at x = 2.5, nor the one at z = 11, which starts at
    // 10.5.
    GameObject* beam = scene.Box("beam", {0.f, 0.f, 5.f}, {1.f, 1.f, 10.f}, {}, true);
    beam->AddComponent<Rigidbody>()->SetIsKinematic(true);
    beam->AddComponent<PhysicsRecorder>();
    GameObject* far = Ball(scene, {0.f, 0.f, 9.f});
    GameObject* near = Ball(scene, {0.f, 0.f, 0.5f});
    GameObject* beside = Ball(scene, {3.f, 0.f, 5.f});
    GameObject* past = Ball(scene, {0.f, 0.f, 11.f});
    GameObject* middle = Ball(scene, {0.f, 0.f, 4.f});
    // Its centre is 0.8 from the middle ball's, less than the two radii together, so these two
    // also meet each other.
    GameObject* touchingMiddle = Ball(scene, {0.f, 0.f, 4.8f});
    for (GameObject* ball : {far, near, beside, past, middle, touchingMiddle})
        ball->GetComponent<SphereCollider>()->SetIsTrigger(true);
    scene.StepPhysics();
    // The balls share one name, so this list checks how many were met and not in which order.
    EXPECT_EQ(RecorderOf(beam).events, (Events{"TriggerEnter:ball", "TriggerEnter:ball",
                                               "TriggerEnter:ball", "TriggerEnter:ball"}));
    EXPECT_EQ(RecorderOf(far).events, Events{"TriggerEnter:beam"});
    EXPECT_EQ(RecorderOf(near).events, Events{"TriggerEnter:beam"});
    EXPECT_TRUE(RecorderOf(beside).events.empty());
    EXPECT_TRUE(RecorderOf(past).events.empty());
    EXPECT_EQ(RecorderOf(middle).events, (Events{"TriggerEnter:beam", "TriggerEnter:ball"}));
    EXPECT_EQ(RecorderOf(touchingMiddle).events,
              (Events{"TriggerEnter:beam", "TriggerEnter:ball"}));
}

TEST(Trigger, TriggerVolumesCarriedByAMovingHeroMeetWhatTheyReach) {
    PhysicsScene scene;
    CharacterController* hero = scene.Hero({0.f, 0.f, 0.f});
    hero->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* magnet = scene.Box("magnet", {0.f, 1.f, 0.f}, {6.f, 2.f, 6.f}, {}, true);
    // Under the hero, the magnet follows its moves and belongs to its rigidbody.
    magnet->transform()->SetParent(hero->transform());
    GameObject* coin = scene.Create("coin");
    coin->transform()->SetPosition({0.f, 1.f, 10.f});
    coin->AddComponent<SphereCollider>()->SetIsTrigger(true);
    coin->AddComponent<PhysicsRecorder>();
    float metAt = -1.f;
    // The negative value means not met yet, so the loop ends at the first meeting. The 40 steps
    // cover 10 units, which bounds the test if the meeting never comes.
    for (int step = 0; step < 40 && metAt < 0.f; ++step) {
        hero->Move({0.f, 0.f, 0.25f});
        scene.StepPhysics();
        if (!RecorderOf(coin).events.empty()) metAt = hero->transform()->position().z;
    }
    ASSERT_EQ(RecorderOf(coin).events, Events{"TriggerEnter:magnet"});
    // The magnet reaches 3 ahead of the hero and the coin 0.5 towards it, so they touch with the
    // hero at 6.5, after 26 moves of 0.25.
    EXPECT_FLOAT_EQ(metAt, 10.f - 3.5f);
    // The magnet has no recorder; the hero hears of the coin because its body carries the magnet.
    EXPECT_EQ(RecorderOf(hero->gameObject()).events, Events{"TriggerEnter:coin"});
}

TEST(Trigger, AColliderThatLeavesWhileInsideGetsItsExit) {
    enum class Action { Disable, Deactivate, DestroyImmediate, Destroy };
    struct Case {
        const char* name;
        Action action;
        bool onBall;
        Events heardByOther;
        // This list is compared only if the actor survives its action. A disabled collider leaves
        // its object active, so the recorder there still hears the exit, while a deactivated
        // object hears nothing.
        Events heardByActor;
    };
    const Case cases[] = {
        {"ball disabled", Action::Disable, true, {"TriggerExit:ball"}, {"TriggerExit:gate"}},
        {"ball deactivated", Action::Deactivate, true, {"TriggerExit:ball"}, {}},
        {"ball destroyed at once", Action::DestroyImmediate, true, {"TriggerExit:null"}, {}},
        {"ball destroyed at the frame's end", Action::Destroy, true, {"TriggerExit:null"}, {}},
        {"gate destroyed at once", Action::DestroyImmediate, false, {"TriggerExit:null"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        GameObject* gate = Gate(scene, {0.f, 0.f, 0.f});
        GameObject* ball = Ball(scene, {0.f, 0.f, 0.f});
        scene.StepPhysics();
        GameObject* actor = c.onBall ? ball : gate;
        GameObject* other = c.onBall ? gate : ball;
        // Drops the enters of the first step, so that the lists below hold just what the action
        // caused.
        RecorderOf(gate).events.clear();
        RecorderOf(ball).events.clear();
        // The reference turns false once the actor is destroyed, which keeps the check below from
        // touching a dead object.
        Ref<GameObject> actorRef(actor);
        if (c.action == Action::Disable)
            actor->GetComponent<Collider>()->SetEnabled(false);
        else if (c.action == Action::Deactivate)
            actor->SetActive(false);
        else if (c.action == Action::DestroyImmediate)
            Object::DestroyImmediate(actor);
        else
            Object::Destroy(actor);
        // Several steps give the deferred Destroy time to act and would show a repeated exit.
        scene.StepPhysics(3);
        EXPECT_EQ(RecorderOf(other).Changes(), c.heardByOther);
        if (actorRef) {
            EXPECT_EQ(RecorderOf(actor).Changes(), c.heardByActor);
        }
        if (c.action != Action::Disable) continue;
        // Switching the collider back on while it still overlaps counts as a new meeting, so an
        // enter follows the earlier exit.
        actor->GetComponent<Collider>()->SetEnabled(true);
        scene.StepPhysics();
        EXPECT_EQ(RecorderOf(other).Changes(), (Events{"TriggerExit:ball", "TriggerEnter:ball"}));
    }
}

}  // namespace
}  // namespace platform::testing
