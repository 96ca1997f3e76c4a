/*
 * Checks how a touched side is turned into a collision action, and how a receiver switches its
 * collider on when it wakes and off when it is touched. The action tests query a config directly.
 * The receiver tests build an obstacle through the fixture and pass contacts straight to Collide,
 * either as a controller hit or as an entering collider, so no body has to move and no frame has
 * to be stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

using platform::testing::TestWorld;
using A = CollisionAction;
using D = VectorDirection;

// The direction is that of the surface normal, not the name of the face that was touched.
struct SideCase {
    D direction;
    A expected;
};

// Each side carries its own action, so a crossed wire shows as the wrong one.
TEST(CollisionConfig, AdvancedConfigAnswersTheTouchedSideElseTheDefault) {
    TestWorld world;
    auto* config = world.Create("Obstacle")->AddComponent<CollisionConfig>();
    config->DefaultCollisionAction = A::Run;
    config->FrontCollisionAction = A::Block;
    config->BackCollisionAction = A::Return;
    config->TopCollisionAction = A::None;
    config->BottomCollisionAction = A::Hurt;
    config->LeftCollisionAction = A::Return;
    config->RightCollisionAction = A::Hurt;

    // While AdvancedConfig is off the six side actions set above must not show: each direction
    // gives the default, Run.
    for (D direction : {D::Front, D::Back, D::Left, D::Right, D::Up, D::Down})
        EXPECT_EQ(config->GetCollisionAction(direction), A::Run) << int(direction);

    config->AdvancedConfig = true;
    // Running into the front face gives a normal pointing back (Back), and so on.
    const SideCase cases[] = {{D::Back, A::Block},        {D::Front, A::Return}, {D::Left, A::Hurt},
                              {D::Right, A::Return},      {D::Up, A::None},      {D::Down, A::Hurt},
                              {static_cast<D>(9), A::Run}};
    // Left and right cross over in the same way as front and back: a Left normal gives the right
    // side's Hurt. Up and Down go straight to top and bottom. The value 9 matches no side and
    // falls back to the default, Run.
    for (const SideCase& c : cases)
        EXPECT_EQ(config->GetCollisionAction(c.direction), c.expected) << int(c.direction);
}

class CollisionReceiverTest : public ::testing::Test {
  protected:
    // The hero controllers let go of the input events before the world goes.

    // A receiver on a parent whose collider sits on a child, asleep until `Wake`.
    CollisionReceiver* MakeReceiver(bool disableOnCollide) {
        platform::GameObject* root = world.Create("Obstacle");
        // The root stays inactive until the shape and the flag are in place, because the receiver
        // looks for its collider when it wakes.
        root->SetActive(false);
        shape = world.Create("Shape", root)->AddComponent<platform::BoxCollider>();
        // Starts switched off so that a test can tell that waking the receiver switched it on.
        shape->SetEnabled(false);
        auto* receiver = root->AddComponent<CollisionReceiver>();
        receiver->DisableColliderOnCollide = disableOnCollide;
        root->SetActive(true);
        return receiver;
    }
    platform::ControllerColliderHit HitBy(platform::GameObject* mover) {
        platform::ControllerColliderHit hit;
        // Adds a controller to the mover on each call, so pass an object that has none yet.
        hit.controller = mover->AddComponent<platform::CharacterController>();
        hit.collider = shape;
        hit.normal = {0.f, 0.f, -1.f};
        return hit;
    }

    TestWorld world;
    // Belongs to the receiver made last; a second MakeReceiver call replaces it.
    platform::BoxCollider* shape = nullptr;
};

TEST_F(CollisionReceiverTest, WakingFindsTheColliderInTheHierarchyAndSwitchesItOn) {
    CollisionReceiver* receiver = MakeReceiver(true);
    EXPECT_EQ(receiver->Collider.Get(), shape);
    EXPECT_TRUE(shape->enabled());
}

TEST_F(CollisionReceiverTest, AHeroContactSwitchesTheColliderOffOnlyWhenAsked) {
    platform::GameObject* hero = world.Create("Hero");
    hero->AddComponent<PlayerController>();

    CollisionReceiver* once = MakeReceiver(true);
    once->Collide(HitBy(hero));
    EXPECT_FALSE(shape->enabled());

    // Floors and walls keep their collider, or the hero would fall through them.
    CollisionReceiver* floor = MakeReceiver(false);
    floor->Collide(HitBy(world.Create("Hero 2")));
    EXPECT_TRUE(shape->enabled());
}

TEST_F(CollisionReceiverTest, AContactOfAMoverThatIsNoHeroChangesNothing) {
    CollisionReceiver* receiver = MakeReceiver(true);
    // The crate does carry a CharacterController, but without a PlayerController it does not count
    // as a hero.
    receiver->Collide(HitBy(world.Create("Crate")));
    EXPECT_TRUE(shape->enabled());
    // A hit with nothing filled in has to be tolerated as well.
    receiver->Collide(platform::ControllerColliderHit{});
    EXPECT_TRUE(shape->enabled());
}

TEST_F(CollisionReceiverTest, ATriggerEntrySwitchesTheOwnColliderOffWhileTheSceneHasAHero) {
    CollisionReceiver* receiver = MakeReceiver(true);
    auto* heroVolume = world.Create("Hero volume")->AddComponent<platform::BoxCollider>();
    receiver->Collide(heroVolume);
    EXPECT_TRUE(shape->enabled()) << "no hero controller in the scene";

    world.Create("Hero")->AddComponent<PlayerController>();
    // The cast selects the overload for entering colliders. A null collider changes nothing, even
    // with a hero in the scene.
    receiver->Collide(static_cast<platform::Collider*>(nullptr));
    EXPECT_TRUE(shape->enabled());
    // This volume sits on an object without a PlayerController, yet the receiver reacts: what
    // counts is that the scene holds a hero, not whose collider came in.
    receiver->Collide(heroVolume);
    EXPECT_FALSE(shape->enabled());
    EXPECT_TRUE(heroVolume->enabled()) << "the shape passed in is not the receiver's";
}

}  // namespace
}  // namespace PlexaRunnerEngine
