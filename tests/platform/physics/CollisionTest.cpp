/*
 * Moves kinematic boxes by hand, steps the physics and compares what the recorder components heard
 * with the exact list of events expected. A position set before a step is what that step sees, so
 * each move comes first and its StepPhysics after it. Contacts are read from both objects, since
 * each hears the same touch from its own side. The cases cover a full enter, stay and exit, pairs
 * that must stay silent, and a character controller.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace platform::testing {
namespace {

using Events = std::vector<std::string>;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Collision, ABodyMovedIntoASolidColliderReportsTheContactOnBothSides) {
    PhysicsScene scene;
    // The wall is 1 m deep around z = 5, so its near face lies at z = 4.5. The thrown box reaches
    // z = 4 on the eighth step and its front face is then at 4 + 0.5 = 4.5: faces that just touch
    // already count as a contact.
    GameObject* wall = scene.Box("wall", {0.f, 0.f, 5.f}, Vector3(1.f));
    auto& wallRecorder = *wall->AddComponent<PhysicsRecorder>();
    GameObject* thrown = scene.Box("thrown", {0.f, 0.f, 0.f}, Vector3(1.f));
    thrown->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto& thrownRecorder = *thrown->AddComponent<PhysicsRecorder>();
    // 0.5 m a step of 0.02 s: 25 m/s.
    for (int step = 1; step <= 8; ++step) {
        thrown->transform()->SetPosition({0.f, 0.f, 0.5f * float(step)});
        scene.StepPhysics();
    }
    ASSERT_EQ(wallRecorder.events, Events{"CollisionEnter:thrown"});
    ASSERT_EQ(thrownRecorder.events, Events{"CollisionEnter:wall"});
    const Collision& atWall = wallRecorder.collisions[0];
    const Collision& atThrown = thrownRecorder.collisions[0];
    EXPECT_EQ(atWall.gameObject(), thrown);
    EXPECT_EQ(atThrown.transform(), wall->transform());
    // ASSERT rather than EXPECT, because the lines below index the first contact and would read
    // past an empty list.
    ASSERT_EQ(atWall.contacts.size(), 1u);
    ASSERT_EQ(atThrown.contacts.size(), 1u);
    ExpectNear(atWall.contacts[0].point, {0.f, 0.f, 4.5f});
    ExpectNear(atWall.contacts[0].normal, {0.f, 0.f, 1.f});  // out of the thrown box
    ExpectNear(atThrown.contacts[0].normal, {0.f, 0.f, -1.f});
    ExpectNear(atWall.relativeVelocity, {0.f, 0.f, 25.f});
    ExpectNear(atThrown.relativeVelocity, {0.f, 0.f, -25.f});

    // Nothing moves before this step, so the lasting touch is heard as a stay. Changes() below
    // lists the enter and the exit without it.
    scene.StepPhysics();
    EXPECT_EQ(wallRecorder.Count("CollisionStay:thrown"), 1);
    thrown->transform()->SetPosition({0.f, 0.f, 0.f});
    scene.StepPhysics();
    EXPECT_EQ(wallRecorder.Changes(), (Events{"CollisionEnter:thrown", "CollisionExit:thrown"}));
    EXPECT_EQ(thrownRecorder.Changes(), (Events{"CollisionEnter:wall", "CollisionExit:wall"}));
    // The collision handed over on exit carries no contacts, as the boxes are apart by then.
    EXPECT_TRUE(wallRecorder.collisions.back().contacts.empty());
}

TEST(Collision, SolidCollidersWithoutABodyReportNothing) {
    PhysicsScene scene;
    GameObject* wall = scene.Box("wall", {0.f, 0.f, 0.f}, Vector3(1.f));
    auto& recorder = *wall->AddComponent<PhysicsRecorder>();
    // The crate spans z = 0 to 1 and the wall -0.5 to 0.5, so they overlap deeply; silence comes
    // from the missing bodies, not from a gap.
    scene.Box("crate", {0.f, 0.f, 0.5f}, Vector3(1.f));
    scene.Hero({0.f, -1.f, 0.f});
    scene.StepPhysics(2);
    EXPECT_TRUE(recorder.events.empty());
}

// A shot moving into the hero must not be removed by its own contact before the hero's move
// meets it: the controller's touches are its move's hits only, while triggers still report.
TEST(Collision, ACharacterControllerTakesPartInNoSolidContactButKeepsItsTriggers) {
    struct Case {
        const char* name;
        bool heroHasBody;
        bool shotIsTrigger;
        Events heardByShot;
    };
    const Case cases[] = {
        {"solid shot, bare controller", false, false, {}},
        {"solid shot, controller with a body", true, false, {}},
        {"trigger shot", false, true, {"TriggerEnter:hero"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        CharacterController* hero = scene.Hero({0.f, 0.f, 0.f});
        if (c.heroHasBody) hero->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* shot = scene.Box("shot", {0.f, 1.f, 3.f}, Vector3(0.5f), {}, c.shotIsTrigger);
        shot->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto& shotRecorder = *shot->AddComponent<PhysicsRecorder>();
        for (int step = 1; step <= 6; ++step) {
            // Six steps of 0.5 m bring the shot from z = 3 to z = 0, onto the hero's own axis,
            // where it stays: an enter is due for a trigger, but no exit.
            shot->transform()->SetPosition({0.f, 1.f, 3.f - 0.5f * float(step)});
            scene.StepPhysics();
        }
        EXPECT_EQ(shotRecorder.Changes(), c.heardByShot);
        const Events heardByHero = c.shotIsTrigger ? Events{"TriggerEnter:shot"} : Events{};
        EXPECT_EQ(hero->gameObject()->GetComponent<PhysicsRecorder>()->Changes(), heardByHero);
    }
}

}  // namespace
}  // namespace platform::testing
