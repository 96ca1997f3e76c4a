/*
 * Tests two things a destructible object works out from where it stands: the lane it is in, and
 * the place where its destruction effect plays. Both start from the object's own position, and
 * each can be overridden by a separate transform, an attack point for the lane and a marker for
 * the effect. The objects live in a small test world and are moved by hand, without running
 * frames.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

TEST(DestructibleObject, ItsLaneComesFromItsAttackPointRoundedHalfToEven) {
    platform::testing::TestWorld world;
    auto* object = world.Create("Box")->AddComponent<DestructibleObject>();
    struct Case {
        float x;
        int lane;
    };
    // The lane centres are 4.5, 7.5 and 10.5; a half goes to the even neighbour.
    for (const Case c :
         {Case{4.5f, 0}, Case{7.5f, 1}, Case{10.5f, 2}, Case{3.5f, 0}, Case{2.5f, -1},
          Case{5.6f, 1}, Case{11.6f, 3}, Case{-2.f, -1}, Case{-3.f, -2}, Case{-5.4f, -2}}) {
        SCOPED_TRACE(c.x);
        object->transform()->SetPosition({c.x, 0.f, 40.f});
        // The rows fit these steps: round x to a whole number, divide by 3 dropping the fraction,
        // subtract 1. So 4.5 goes to 4, then 1, then lane 0, and 7.5 goes to 8, then 2, then lane
        // 1. Dropping the fraction goes towards zero, so -2 gives lane -1 and -3 gives lane -2.
        // Results are not limited to the three lanes.
        EXPECT_EQ(object->GetActualLane(), c.lane);
    }
    // The attack point, not the object, decides.
    platform::GameObject* point = world.Create("AttackPoint", object->gameObject());
    // The offset is local, so with the object at 4.5 the point stands at 7.5. That is lane 1,
    // while the object's own x would give lane 0.
    point->transform()->SetLocalPosition({3.f, 1.f, 0.f});
    object->AttackPosition = point->transform();
    object->transform()->SetPosition({4.5f, 0.f, 40.f});
    EXPECT_EQ(object->GetActualLane(), 1);
}

TEST(DestructibleObject, ItsDestructionEffectPlaysAtTheMiddleOfItsFootprintOrItsMarker) {
    platform::testing::TestWorld world;
    auto* object = world.Create("Box")->AddComponent<DestructibleObject>();
    object->transform()->SetPosition({10.f, 0.f, 40.f});
    object->Config = object->gameObject()->AddComponent<ModuleObjectConfig>();
    // Odd sizes show that the halves drop their fraction: 3 gives 1 and 5 gives 2, so the effect
    // belongs at x 11 and not 11.5.
    object->Config->MinWidth = 3;
    object->Config->MinHeight = 3;
    object->Config->MinLength = 5;
    platform::GameObject* effect = world.Create("Effect");
    // The source effect is inactive, so what is found later must have been set playing by
    // DestroyObject.
    effect->SetActive(false);
    object->DestructionParticle = effect->AddComponent<platform::ParticleSystem>();
    struct Case {
        bool marker;
        platform::Vector3 at;
    };
    // Whole-number halves of the footprint: (1, 1, 2) from the object.
    for (const Case c : {Case{false, {11.f, 1.f, 42.f}}, Case{true, {2.f, 3.f, 4.f}}}) {
        SCOPED_TRACE(c.marker);
        // The same object serves both passes and keeps the marker once it is set, so the case
        // without one has to come first.
        if (c.marker) {
            object->DestructionParticleContainer = world.Create("Marker")->transform();
            object->DestructionParticleContainer->SetPosition({2.f, 3.f, 4.f});
        }
        object->DestroyObject();
        bool found = false;
        // Any effect that is playing, has no parent and stands at the expected place will do. One
        // left from the first pass can't pass for the second, as the places differ.
        for (auto* played : world.world().FindObjectsOfType<platform::ParticleSystem>())
            found = found || (played->isPlaying() && !played->transform()->parent() &&
                              glm::distance(played->transform()->position(), c.at) < 1e-4f);
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace PlexaRunnerEngine
