/*
 * Moves a capsule-shaped hero through small box scenes and checks where it ends up, which
 * collision flags each move returns and which callbacks fire. Move acts at once, so most cases
 * call it in a loop without stepping the world; frames or physics steps are run only where
 * deferred destruction, trigger exits or fixed updates matter. Expected positions follow from the
 * geometry: the capsule has a radius of 0.5 and a skin of 0.08, so it stops 0.58 short of a
 * surface. The small downward part in most moves presses the hero onto the ground, which is what
 * produces the Below flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Physics.h"

namespace platform::testing {
namespace {

// The hero's rest height above a floor: its transform stands on the capsule's bottom, which
// keeps the skin width clear of the ground.
constexpr float kRest = 0.08f;

// The pointer is dereferenced unchecked, so the object must carry a PhysicsRecorder.
PhysicsRecorder& RecorderOf(Component* component) {
    return *component->GetComponent<PhysicsRecorder>();
}
Vector3 PositionOf(Component* component) {
    return component->transform()->position();
}

TEST(CharacterController, RunningOnFlatGroundAndOverFloorSeamsTouchesOnlyBelow) {
    struct Case {
        const char* name;
        float stepOffset;
        float seam;  // how much higher the second floor box lies
    };
    const Case cases[] = {
        {"lifting by the step offset", 0.3f, 0.f}, {"without step offset", 0.f, 0.f},
        {"next box a hair higher", 0.3f, 1e-4f},   {"next box a hair higher, no step", 0.f, 1e-4f},
        {"next box a hair lower", 0.3f, -1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene world;
        world.Floor("floorA", -20.f, 0.f);
        world.Floor("floorB", 0.f, 20.f, c.seam);
        CharacterController* runner = world.Hero({0.f, kRest, -5.f});
        runner->SetStepOffset(c.stepOffset);
        EXPECT_EQ(runner->Move({0.f, -0.05f, 0.f}), CollisionFlags::Below);
        // 14 moves of 0.75 lead from -5 to 5.5, across the seam at z = 0.
        for (int frame = 0; frame < 14; ++frame) {
            ASSERT_EQ(runner->Move({0.f, -0.05f, 0.75f}), CollisionFlags::Below)
                << "frame " << frame;
            // No jitter: level on each box, and between their heights over the seam.
            const Vector3 p = runner->transform()->position();
            const float low = std::min(0.f, c.seam), high = std::max(0.f, c.seam);
            // Beyond 0.6 from the seam, slightly more than radius plus skin, only one box can
            // carry the capsule and the height is fixed. Nearer than that, as at z = 0.25, both
            // may touch it, so anything between the two heights is accepted.
            const float floorLow = p.z > 0.6f ? c.seam : (p.z < -0.6f ? 0.f : low);
            const float floorHigh = p.z > 0.6f ? c.seam : (p.z < -0.6f ? 0.f : high);
            EXPECT_GE(p.y, kRest + floorLow - 2e-5f) << "frame " << frame;
            EXPECT_LE(p.y, kRest + floorHigh + 2e-5f) << "frame " << frame;
        }
        EXPECT_NEAR(runner->transform()->position().z, 5.5f, 1e-4f);
        EXPECT_TRUE(runner->isGrounded());
    }
}

TEST(CharacterController, RunningAlongAWallWhilePressingIntoItTouchesOnlyTheSides) {
    struct Case {
        const char* name;
        int wallPieces;
        float vertical;
        bool floor;
        CollisionFlags expected;
    };
    const Case cases[] = {
        {"in the air", 1, 0.f, false, CollisionFlags::Sides},
        {"in the air, wall of four boxes", 4, 0.f, false, CollisionFlags::Sides},
        {"sinking", 4, -0.05f, false, CollisionFlags::Sides},
        {"rising", 1, 0.05f, false, CollisionFlags::Sides},
        {"on the floor", 4, -0.05f, true, CollisionFlags::Sides | CollisionFlags::Below},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene world;
        // The pieces together cover z from -10 to 30 whatever their number: four pieces are 10
        // long, with centres at -5, 5, 15 and 25. Their joints must not register as obstacles.
        const float length = 40.f / float(c.wallPieces);
        for (int i = 0; i < c.wallPieces; ++i)
            world.Box("wall", {1.f, 5.f, -10.f + length * (float(i) + 0.5f)}, {1.f, 20.f, length});
        if (c.floor) world.Floor("floor", -10.f, 30.f);
        CharacterController* runner = world.Hero({-0.2f, c.floor ? kRest : 3.f, -5.f});
        // The gap to the wall is 0.12 and a move presses 0.2 sideways, so the wall is touched from
        // the first frame on.
        for (int frame = 0; frame < 30; ++frame)
            ASSERT_EQ(runner->Move({0.2f, c.vertical, 0.75f}), c.expected) << "frame " << frame;
        // Against the wall's face at x = 0.5, a radius and a skin away.
        EXPECT_NEAR(runner->transform()->position().x, 0.5f - 0.58f, 1e-4f);
        // The full 30 * 0.75 must be covered: sliding loses the part that points into the wall and
        // nothing of the part along it.
        EXPECT_NEAR(runner->transform()->position().z, -5.f + 30 * 0.75f, 1e-3f);
    }
}

TEST(CharacterController, StaysOnWalkableRampsUpAndDownButCannotClimbSteepOnes) {
    struct Case {
        float degrees;  // the rise along z
        bool walkable;
    };
    for (const Case c : {Case{30.f, true}, Case{-5.f, true}, Case{60.f, false}}) {
        SCOPED_TRACE(c.degrees);
        PhysicsScene world;
        world.Floor("floor", -20.f, 0.f);
        // Positive pitch tips Forward downwards, so the angle is negated to make the ramp rise
        // along z.
        const Quaternion tilt = Euler(-c.degrees, 0.f, 0.f);
        // The ramp's top face starts at the floor's end.
        const Vector3 center = tilt * Vector3(0.f, 0.f, 10.f) - tilt * Vector3(0.f, 0.5f, 0.f);
        // The box is 20 long and 1 thick. Going 10 along the slope and 0.5 below its face puts the
        // lower edge of the top face at the origin, where the floor ends.
        world.Box("ramp", center, {10.f, 1.f, 20.f}, {-c.degrees, 0.f, 0.f});
        CharacterController* runner = world.Hero({0.f, kRest, -3.f});
        for (int frame = 0; frame < 30; ++frame) {
            const CollisionFlags flags = runner->Move({0.f, -0.05f, 0.5f});
            if (c.walkable) {
                ASSERT_EQ(flags, CollisionFlags::Below) << "frame " << frame;
            }
        }
        const Vector3 p = runner->transform()->position();
        if (c.walkable) {
            // On the slope: the capsule's lower sphere (a skin's width thicker) rests on it.
            const float radians = c.degrees * Mathf::Deg2Rad;
            // The centre of the lower sphere is 0.5 above the transform, and its vertical distance
            // to the slope is 0.58 / cos. At 30 degrees that is about 0.67, so the transform sits
            // 0.17 above the slope line, against 0.08 on level ground.
            EXPECT_NEAR(p.y + 0.5f - 0.58f / std::cos(radians), p.z * std::tan(radians), 1e-3f);
            // Makes sure that the hero really got up the ramp, since the height formula alone does
            // not show progress.
            EXPECT_GT(p.z, 5.f);
        } else {
            // On the steep ramp the hero has to stay near the foot, although 30 moves of 0.5 would
            // otherwise bring it to z = 12.
            EXPECT_LT(p.z, 1.f);
            EXPECT_LT(p.y, 0.6f);
        }
    }
}

TEST(CharacterController, ClimbsStepsUpToTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    // The two heights lie on either side of the hero's own step offset, which is left as the scene
    // sets it.
    for (const Case c : {Case{0.25f, true}, Case{0.45f, false}}) {
        SCOPED_TRACE(c.height);
        PhysicsScene world;
        world.Floor("floor", -10.f, 20.f);
        // Half the height as centre puts the underside on the floor; the front face is at z = 6 -
        // 4 = 2.
        world.Box("step", {0.f, c.height * 0.5f, 6.f}, {10.f, c.height, 8.f});
        CharacterController* runner = world.Hero({0.f, kRest, 0.f});
        CollisionFlags last = CollisionFlags::None;
        for (int frame = 0; frame < 16; ++frame) last = runner->Move({0.f, -0.05f, 0.25f});
        const Vector3 p = runner->transform()->position();
        if (c.climbs) {
            EXPECT_NEAR(p.y, c.height + kRest, 1e-4f);
            // 16 moves of 0.25 make 4, so climbing the step must not cost any forward distance.
            EXPECT_NEAR(p.z, 4.f, 1e-4f);
            EXPECT_EQ(last, CollisionFlags::Below);
        } else {
            // The step's top edge stops the capsule's round bottom (a skin's width thicker).
            const float below = 0.58f - c.height;
            EXPECT_NEAR(p.y, kRest, 1e-4f);
            // Pythagoras on the lower sphere: its centre is 0.58 above the floor and the edge at
            // 0.45, which is 0.13 lower. The horizontal gap is sqrt(0.3364 - 0.0169), about 0.565,
            // so the hero stops near z = 1.435.
            EXPECT_NEAR(p.z, 2.f - std::sqrt(0.58f * 0.58f - below * below), 1e-4f);
            EXPECT_EQ(last, CollisionFlags::Sides | CollisionFlags::Below);
        }
    }
}

TEST(CharacterController, AShrunkenCapsuleFitsUnderALowObstacleFromTheNextMove) {
    PhysicsScene scene;
    scene.Floor("floor", -10.f, 30.f);
    scene.Box("beam", {0.f, 2.4f, 6.f}, {10.f, 2.f, 2.f});  // its underside at 1.4
    CharacterController* hero = scene.Hero({0.f, kRest, 0.f});
    // 12 moves of 0.5 would reach z = 6, but the beam's front face at 5 stops the capsule 0.58
    // before it.
    for (int frame = 0; frame < 12; ++frame) hero->Move({0.f, -0.05f, 0.5f});
    EXPECT_NEAR(PositionOf(hero).z, 5.f - 0.58f, 1e-4f);
    EXPECT_EQ(hero->collisionFlags(), CollisionFlags::Sides | CollisionFlags::Below);

    // The roll: half the height, centred lower.
    hero->SetHeight(1.f);
    // With height 1 and centre 0.5 the bottom of the capsule stays at the transform. Without the
    // lower centre the feet would leave the ground; with it the top is at 1.08, below the beam's
    // underside at 1.4.
    hero->SetCenter({0.f, 0.5f, 0.f});
    for (int frame = 0; frame < 12; ++frame)
        ASSERT_EQ(hero->Move({0.f, -0.05f, 0.5f}), CollisionFlags::Below) << "frame " << frame;
    // Six further units from 4.42 bring the hero out behind the beam, which ends at z = 7.
    EXPECT_NEAR(PositionOf(hero).z, 4.42f + 6.f, 1e-3f);
    EXPECT_NEAR(PositionOf(hero).y, kRest, 1e-4f);
}

TEST(CharacterController, FastMovesDoNotTunnelThroughThinShapesFarDownTheTrack) {
    PhysicsScene scene;
    // 30 m/s at 40 frames per second, two kilometres out where floats resolve 0.1 mm.
    const float far = 1990.f;
    // The tiles are 0.05 thick with their tops at height 0, and one move covers 0.75, so a check
    // of the end position alone could skip right through them.
    for (int tile = 0; tile < 40; ++tile)
        scene.Box("tile", {0.f, -0.025f, far + float(tile) + 0.5f}, {10.f, 0.05f, 1.f});
    scene.Box("pane", {0.f, 1.f, far + 30.f}, {10.f, 4.f, 0.02f});
    CharacterController* hero = scene.Hero({0.f, 6.f, far + 2.f});
    // Ten drops of 0.75 add up to 7.5, more than the 5.92 down to the resting height.
    for (int frame = 0; frame < 10; ++frame) hero->Move({0.f, -0.75f, 0.f});
    EXPECT_NEAR(PositionOf(hero).y, kRest, 1e-4f);
    EXPECT_EQ(hero->collisionFlags(), CollisionFlags::Below);
    for (int frame = 0; frame < 60; ++frame) {
        const CollisionFlags flags = hero->Move({0.f, -0.05f, 0.75f});
        // Flags are checked only before the pane comes within reach, because touching it adds
        // Sides.
        if (PositionOf(hero).z < far + 28.f) {
            ASSERT_EQ(flags, CollisionFlags::Below) << "frame " << frame;
        }
        ASSERT_NEAR(PositionOf(hero).y, kRest, 1e-3f) << "frame " << frame;
    }
    // The pane is 0.02 thick, so its near face lies 0.01 before its centre.
    EXPECT_NEAR(PositionOf(hero).z, far + 30.f - 0.01f - 0.58f, 1e-3f);
}

TEST(CharacterController, ReportsEachColliderTouchedOncePerMoveToEveryComponent) {
    PhysicsScene scene;
    GameObject* floor = scene.Floor("floor", -10.f, 30.f);
    GameObject* wall = scene.Box("wall", {1.f, 5.f, 10.f}, {1.f, 20.f, 40.f});
    CharacterController* hero = scene.Hero({-0.2f, kRest, 0.f});
    auto* second = hero->gameObject()->AddComponent<PhysicsRecorder>();
    // One move both presses into the wall, 0.12 away, and onto the floor. Sliding may meet a
    // collider again within the move, yet it must be reported once.
    hero->Move({1.f, -0.05f, 0.5f});
    for (PhysicsRecorder* recorder : {&RecorderOf(hero), second}) {
        ASSERT_EQ(recorder->hits.size(), 2u);
        EXPECT_EQ(recorder->hits[0].gameObject(), wall);
        EXPECT_EQ(recorder->hits[1].gameObject(), floor);
    }
    // This refers into the recorder's list, so it may be read only until the list is cleared
    // below.
    const ControllerColliderHit& hit = RecorderOf(hero).hits[0];
    EXPECT_EQ(hit.controller, hero);
    EXPECT_EQ(hit.transform(), wall->transform());
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-5f);
    EXPECT_NEAR(glm::length(hit.moveDirection), 1.f, 1e-5f);
    EXPECT_GT(hit.moveLength, 0.f);
    EXPECT_NEAR(RecorderOf(hero).hits[1].normal.y, 1.f, 1e-5f);

    RecorderOf(hero).hits.clear();
    // This move has no sideways part, so the wall beside the hero is not reported although it is
    // still next to it.
    hero->Move({0.f, -0.05f, 0.5f});
    ASSERT_EQ(RecorderOf(hero).hits.size(), 1u);  // the floor again, every move
    EXPECT_EQ(RecorderOf(hero).hits[0].gameObject(), floor);
}

TEST(CharacterController, HitHandlersMayMoveAgainDisableOrDestroyWhatWasHit) {
    enum class Reaction { MoveAgain, Disable, DestroyImmediate, Destroy };
    for (Reaction reaction :
         {Reaction::MoveAgain, Reaction::Disable, Reaction::DestroyImmediate, Reaction::Destroy}) {
        SCOPED_TRACE(int(reaction));
        PhysicsScene world;
        world.Box("wall", {0.f, 3.f, 5.f}, {10.f, 10.f, 1.f});
        CharacterController* runner = world.Hero({0.f, 3.f, 0.f});
        auto& recorder = *runner->GetComponent<PhysicsRecorder>();
        int reacted = 0;
        recorder.onHit = [&](const ControllerColliderHit& hit) {
            // Only the first hit reacts; otherwise the later moves in this test would set off the
            // reaction again.
            if (reacted++) return;
            if (reaction == Reaction::MoveAgain)
                hit.controller->Move({0.f, 0.f, -1.f});
            else if (reaction == Reaction::Disable)
                hit.collider->SetEnabled(false);
            else if (reaction == Reaction::DestroyImmediate)
                Object::DestroyImmediate(hit.gameObject());
            else
                Object::Destroy(hit.gameObject());
        };
        // The outer move still reports the wall it met, whatever the handler did to the wall or
        // the hero.
        EXPECT_EQ(runner->Move({0.f, 0.f, 5.f}), CollisionFlags::Sides);
        const float contact = 4.5f - 0.58f;
        if (reaction == Reaction::MoveAgain) {
            // The wall's face is at 4.5, so contact is at 3.92 and the nested move ends at 2.92.
            // The outer move must not write its own end position over that.
            EXPECT_NEAR(runner->transform()->position().z, contact - 1.f, 1e-4f);
            EXPECT_EQ(runner->collisionFlags(), CollisionFlags::None);  // the nested move came last
            continue;
        }
        EXPECT_NEAR(runner->transform()->position().z, contact, 1e-4f);
        // Destroy takes effect only as the frame is run, unlike the other two reactions, so one
        // frame has to pass before the way is free.
        if (reaction == Reaction::Destroy) world.StepFrames(1);
        EXPECT_EQ(runner->Move({0.f, 0.f, 5.f}), CollisionFlags::None);
        EXPECT_NEAR(runner->transform()->position().z, contact + 5.f, 1e-4f);
    }
}

TEST(CharacterController, SettingThePositionDirectlySticks) {
    PhysicsScene scene;
    scene.Floor("floor", -10.f, 10.f);
    CharacterController* hero = scene.Hero({0.f, kRest, 0.f});
    EXPECT_EQ(hero->Move({0.f, -0.05f, 0.f}), CollisionFlags::Below);
    hero->transform()->SetPosition({2.f, 5.f, 3.f});
    // The move starts from the new position at height 5, not from where the controller last left
    // the hero, and so it no longer finds the floor.
    EXPECT_EQ(hero->Move({0.f, -0.05f, 0.f}), CollisionFlags::None);
    EXPECT_NEAR(PositionOf(hero).y, 4.95f, 1e-5f);
    EXPECT_NEAR(PositionOf(hero).x, 2.f, 1e-6f);
    EXPECT_FALSE(hero->isGrounded());
}

TEST(CharacterController, EntersThinTriggersItPassesBetweenPhysicsSteps) {
    PhysicsScene scene;
    scene.Floor("floor", -10.f, 30.f);
    GameObject* gate = scene.Box("gate", {0.f, 1.f, 1.4f}, {10.f, 4.f, 0.01f}, {}, true);
    auto& gateRecorder = *gate->AddComponent<PhysicsRecorder>();
    CharacterController* hero = scene.Hero({0.f, kRest, 0.f});
    // The gate's near side is at z = 1.395. After one move the capsule's front is at 1.25, after
    // two it overlaps the gate, and after three its back is at 1.75, past it.
    hero->Move({0.f, -0.05f, 0.75f});
    EXPECT_TRUE(gateRecorder.events.empty());
    hero->Move({0.f, -0.05f, 0.75f});
    hero->Move({0.f, -0.05f, 0.75f});  // wholly past it, still between steps
    // No physics step has run yet, so the enter event must come from the moves themselves. The
    // exit follows only with the step below.
    EXPECT_EQ(gateRecorder.events, (std::vector<std::string>{"TriggerEnter:hero"}));
    EXPECT_EQ(RecorderOf(hero).events, (std::vector<std::string>{"TriggerEnter:gate"}));
    scene.StepPhysics();
    EXPECT_EQ(gateRecorder.Changes(),
              (std::vector<std::string>{"TriggerEnter:hero", "TriggerExit:hero"}));
    EXPECT_EQ(RecorderOf(hero).Changes(),
              (std::vector<std::string>{"TriggerEnter:gate", "TriggerExit:gate"}));
}

// Moves every frame as the hero's run state does and reads the flags in the fixed steps.
class Runner : public Behaviour {
    PLATFORM_TYPE(Runner, Behaviour)

    void Update() override {
        // Scaling by the frame time gives 10 units per second at any frame rate, which the
        // velocity check relies on.
        GetComponent<CharacterController>()->Move({0.f, -0.05f, Time::deltaTime() * 10.f});
    }
    void FixedUpdate() override {
        flags.push_back(GetComponent<CharacterController>()->collisionFlags());
    }
    std::vector<CollisionFlags> flags;
};

TEST(CharacterController, TheLastMoveStaysReadableWithItsVelocity) {
    PhysicsScene scene;
    scene.Floor("floor", -10.f, 30.f);
    CharacterController* hero = scene.Hero({0.f, kRest, 0.f});
    auto* runner = hero->gameObject()->AddComponent<Runner>();
    scene.StepFrames(10);
    EXPECT_NEAR(hero->velocity().z, 10.f, 1e-3f);
    // The velocity reflects the distance really covered: the floor cancels the 0.05 asked for
    // downwards, leaving 0.
    EXPECT_NEAR(hero->velocity().y, 0.f, 1e-3f);
    EXPECT_TRUE(hero->isGrounded());
    ASSERT_GT(runner->flags.size(), 2u);
    // The first entry is skipped, since a fixed step may read the flags before the hero has made
    // its first move.
    for (size_t i = 1; i < runner->flags.size(); ++i)
        EXPECT_EQ(runner->flags[i], CollisionFlags::Below);
}

TEST(CharacterController, AnInactiveControllerDoesNotMove) {
    PhysicsScene scene;
    CharacterController* hero = scene.Hero({0.f, 0.f, 0.f});
    hero->SetEnabled(false);
    EXPECT_EQ(hero->Move({0.f, 0.f, 1.f}), CollisionFlags::None);
    // The comparison is exact, as a disabled controller must not shift its transform at all.
    EXPECT_EQ(PositionOf(hero).z, 0.f);
    EXPECT_TRUE(
        scene.log().Contains("[CharacterController] Move called on inactive controller hero"));
}

// Queries after a move see the mover where it went, and whatever moved with it: a collider on
// a child, a collider moved by its transform, a camera moved between queries.
TEST(CharacterController, QueriesAfterAMoveSeeTheMoverAndEverythingThatMovedWithIt) {
    PhysicsScene world;
    world.Floor("floor", -20.f, 40.f);
    CharacterController* runner = world.Hero({0.f, kRest, 0.f});
    GameObject* camera = world.Create("camera");
    for (int step = 0; step < 3; ++step) {
        camera->transform()->SetPosition({0.f, 3.f, float(step)});
        runner->Move({0.f, -0.05f, 1.f});
        RaycastHit hit;
        // The ray comes from z = 10 back towards the hero and no physics step lies between move
        // and query. The hit is at the radius, without the skin, so queries see the bare capsule.
        ASSERT_TRUE(Physics::Raycast({0.f, 1.f, 10.f}, {0.f, 0.f, -1.f}, hit, 20.f));
        EXPECT_EQ(hit.collider.Get(), runner);
        EXPECT_NEAR(hit.point.z, PositionOf(runner).z + runner->radius(), 1e-3f);
    }

    GameObject* shield = world.Create("shield", runner->gameObject());
    shield->transform()->SetLocalPosition({3.f, 1.f, 0.f});
    shield->AddComponent<BoxCollider>();
    // The shield is moved only through its parent here, and the query below must find it at the
    // new place.
    runner->Move({0.f, -0.05f, 2.f});
    EXPECT_EQ(
        Physics::OverlapBox(PositionOf(runner) + Vector3(3.f, 1.f, 0.f), Vector3(0.1f)).size(), 1u);

    GameObject* crate = world.Box("crate", {0.f, 1.f, 30.f}, {1.f, 1.f, 1.f});
    runner->Move({0.f, -0.05f, 0.f});
    // Changed after the last move, so the query itself has to pick up the new transform.
    crate->transform()->SetPosition({5.f, 1.f, 30.f});
    EXPECT_TRUE(Physics::OverlapBox({5.f, 1.f, 30.f}, Vector3(0.1f)).size() == 1u);
}

}  // namespace
}  // namespace platform::testing
