/*
 * Follows a contact from the surface normal to the events it raises. The first test feeds normals
 * to CollisionData and reads back a direction and an action. The others drive a hero with a
 * CharacterController into walls and volumes, and record what CollisionManager and
 * CollisionDetector announce. Those events are static and shared by the whole program, so each
 * subscription made here has to be taken back before the objects its handler captured are gone.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionDetector.h"
#include "PlexaRunnerEngine/hero/CollisionManager.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

using platform::Vector3;
using platform::testing::TestWorld;
using A = CollisionAction;
using D = VectorDirection;

// A normal with the direction it should be read as and the action that direction should lead to.
struct NormalCase {
    Vector3 normal;
    D direction;
    A action;
};

// Each face carries its own action, so the side a normal is read as shows in the answer.
TEST(CollisionData, TheTouchedSideOfTheNormalPicksTheAction) {
    TestWorld world;
    platform::GameObject* object = world.Create("Obstacle");
    object->AddComponent<platform::BoxCollider>();
    auto* config = object->AddComponent<CollisionConfig>();
    config->AdvancedConfig = true;
    config->FrontCollisionAction = A::Hurt;
    config->BackCollisionAction = A::Run;
    config->TopCollisionAction = A::Return;
    config->BottomCollisionAction = A::None;
    config->LeftCollisionAction = A::Block;
    config->RightCollisionAction = A::Return;
    auto* moduleObject = object->AddComponent<ModuleObject>();
    // CollisionData reaches the actions through this link, so the config has to be attached to the
    // module object and not merely sit beside it.
    moduleObject->CollisionConfig = config;

    const NormalCase cases[] = {
        {{0.f, 0.f, -1.f}, D::Back, A::Hurt},     {{0.f, 1.f, 0.f}, D::Up, A::Return},
        {{0.3f, 0.95f, 0.f}, D::Right, A::Block}, {{-1.f, 0.f, 0.f}, D::Left, A::Return},
        {{0.f, 0.f, 0.f}, D::Front, A::Run},      {{0.05f, 0.99f, 0.1f}, D::Up, A::Return},
        {{0.f, -1.f, 0.f}, D::Down, A::None},     {{0.f, 0.f, 1.f}, D::Front, A::Run},
    };
    // The 0.1 passed in decides when a sideways part counts. The normal 0.3, 0.95 is read as Right
    // although it points mostly up, since 0.3 exceeds 0.1; with 0.05 sideways the reading stays
    // Up. A zero normal is read as Front and so gives the back action, Run.
    for (const NormalCase& c : cases) {
        platform::ControllerColliderHit hit;
        hit.normal = c.normal;
        CollisionData data(hit, 0, moduleObject);
        EXPECT_EQ(data.GetDirection(0.1f), c.direction) << c.normal.x << " " << c.normal.y;
        EXPECT_EQ(data.GetCollisionAction(0.1f), c.action) << c.normal.x << " " << c.normal.y;
    }

    platform::ControllerColliderHit front;
    front.normal = {0.f, 0.f, -1.f};
    // The same normal gave Hurt above; without a module object there is no config to ask, and the
    // answer is None.
    EXPECT_EQ(CollisionData(front, 0, nullptr).GetCollisionAction(0.1f), A::None);
    EXPECT_EQ(CollisionData(std::nullopt, 0, moduleObject).GetCollisionAction(0.1f), A::None);
    // With no hit at all the direction still has a value, Front, while the action stays None.
    EXPECT_EQ(CollisionData(std::nullopt, 0, moduleObject).GetDirection(0.1f), D::Front);
    // The third missing link: a module object that has no config also gives None.
    moduleObject->CollisionConfig = nullptr;
    EXPECT_EQ(CollisionData(front, 0, moduleObject).GetCollisionAction(0.1f), A::None);
}

// A hero with a mover and a manager, and two lists that record each announcement in the order it
// came. The hero has no PlayerController at first; tests that need one add it themselves.
class CollisionManagerTest : public ::testing::Test {
  protected:
    CollisionManagerTest() {
        hero = world.Create("Hero");
        hero->transform()->SetPosition({0.f, 1.08f, 0.f});
        mover = hero->AddComponent<platform::CharacterController>();
        hero->AddComponent<CollisionManager>();
        hitToken = CollisionManager::OnCollisionDetected.Subscribe(
            [this](int type, const platform::ControllerColliderHit&) { hits.push_back(type); });
        triggerToken = CollisionManager::OnTriggerDetected.Subscribe(
            [this](int type, CollisionReceiver* receiver) {
                triggers.emplace_back(type, receiver);
            });
    }
    // Both handlers capture this fixture, so they have to go before it does, or a later contact
    // would write into freed lists.
    ~CollisionManagerTest() override {
        CollisionManager::OnCollisionDetected.Unsubscribe(hitToken);
        CollisionManager::OnTriggerDetected.Unsubscribe(triggerToken);
    }

    TestWorld world;
    platform::GameObject* hero = nullptr;
    platform::CharacterController* mover = nullptr;
    std::vector<int> hits;
    std::vector<std::pair<int, CollisionReceiver*>> triggers;
    int hitToken = 0;
    int triggerToken = 0;
};

TEST_F(CollisionManagerTest, EveryReceiverOfTheTouchedObjectReactsAndIsAnnouncedOnce) {
    platform::GameObject* wall = world.Create("Wall");
    wall->transform()->SetPosition({0.f, 1.f, 2.f});
    // One unit deep around z 2, so its near face stands at z 1.5 and a move of 2 from z 0 runs
    // into it.
    wall->AddComponent<platform::BoxCollider>()->SetSize({4.f, 4.f, 1.f});
    // The receivers sit on children while the collider is on the wall itself, so the manager has
    // to search below the touched object.
    auto* first = world.Create("First", wall)->AddComponent<CollisionReceiver>();
    first->CollisionReceiverType = int(CollisionReceiverType::Projectile);
    first->DisableColliderOnCollide = false;
    auto* second = world.Create("Second", wall)->AddComponent<CollisionReceiver>();
    second->CollisionReceiverType = int(CollisionReceiverType::Tutorial);
    second->DisableColliderOnCollide = false;

    // One contact announces both receivers, in the order the children were created.
    mover->Move({0.f, 0.f, 2.f});
    EXPECT_EQ(hits, (std::vector<int>{int(CollisionReceiverType::Projectile),
                                      int(CollisionReceiverType::Tutorial)}));
    // Pushing on against the same face announces both again, which makes 2 + 2 = 4.
    mover->Move({0.f, 0.f, 1.f});
    EXPECT_EQ(hits.size(), 4u) << "a receiver that keeps its shape is met again";

    // A receiver on the object itself hides those of its children; met by the hero, it
    // switches its shape off.
    hero->AddComponent<PlayerController>();
    auto* own = wall->AddComponent<CollisionReceiver>();
    // DisableColliderOnCollide is left at its default here, and the final check on the wall's
    // collider relies on that default being on.
    own->CollisionReceiverType = int(CollisionReceiverType::ModuleObject);
    hits.clear();
    mover->Move({0.f, 0.f, 1.f});
    EXPECT_EQ(hits, std::vector<int>{int(CollisionReceiverType::ModuleObject)});
    EXPECT_FALSE(wall->GetComponent<platform::BoxCollider>()->enabled());
}

TEST_F(CollisionManagerTest, ATriggerEntryIsAnnouncedWithItsReceiver) {
    platform::GameObject* coin = world.Create("Coin");
    coin->transform()->SetPosition({0.f, 1.f, 1.5f});
    auto* volume = coin->AddComponent<platform::BoxCollider>();
    volume->SetIsTrigger(true);
    auto* receiver = coin->AddComponent<CollisionReceiver>();
    receiver->CollisionReceiverType = int(CollisionReceiverType::Collectible);
    mover->Move({0.f, 0.f, 2.f});
    // The frame gives the trigger entry its chance to be delivered. The volume does not block the
    // hero, so no hit may be recorded beside it.
    world.StepFrames(1);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0].first, int(CollisionReceiverType::Collectible));
    EXPECT_EQ(triggers[0].second, receiver);
    EXPECT_TRUE(hits.empty());
}

TEST_F(CollisionManagerTest, ADetectorForTheHeroOnlyAnnouncesContactsOfTheHeroHimself) {
    std::vector<platform::GameObject*> announced;
    const int token = CollisionDetector::OnCollisionDetected.Subscribe(
        [&](const platform::ControllerColliderHit& hit) { announced.push_back(hit.gameObject()); });
    platform::GameObject* gate = world.Create("Gate");
    gate->transform()->SetPosition({0.f, 1.f, 2.f});
    gate->AddComponent<platform::BoxCollider>()->SetSize({4.f, 4.f, 1.f});
    auto* moduleObject = gate->AddComponent<ModuleObject>();
    auto* detector = gate->AddComponent<CollisionDetector>();
    detector->DisableColliderOnCollide = false;
    // Nothing here assigned this: the detector found the module object on its own game object,
    // where it was added first.
    EXPECT_EQ(detector->ModuleObject.Get(), moduleObject);

    mover->Move({0.f, 0.f, 2.f});
    // Without NotifyPlayerOnly a mover needs no PlayerController to be announced. The recorded
    // object is the one touched, not the mover.
    EXPECT_EQ(announced, std::vector<platform::GameObject*>{gate});
    detector->NotifyPlayerOnly = true;
    // The hero still lacks a PlayerController, so this second contact is dropped and the count
    // stays at 1.
    mover->Move({0.f, 0.f, 1.f});
    EXPECT_EQ(announced.size(), 1u);
    hero->AddComponent<PlayerController>();
    // The PlayerController alone makes the difference: the hero now passes, while the gate, which
    // has none, does not.
    EXPECT_TRUE(detector->CheckNotify(hero));
    EXPECT_FALSE(detector->CheckNotify(gate));
    // The handler refers to a local list, so it must be removed before the test returns. The
    // checks above are EXPECTs, which do not return early; an ASSERT could skip this line.
    CollisionDetector::OnCollisionDetected.Unsubscribe(token);
}

}  // namespace
}  // namespace PlexaRunnerEngine
