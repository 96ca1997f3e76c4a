/*
 * Checks three scene behaviours by their outcome: a turn made each frame, the end of a particle
 * effect and a mesh box moved into view. The particle tests put the effect together while it is
 * inactive, switch it on, and then look before and after its particles can have died. The culling
 * test steps no frames: it reads the mesh box as soon as the component has been added.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "game/services/DisableFrustumCulling.h"
#include "game/services/DisableParticleAfterAlive.h"
#include "game/services/RotateIt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

TEST(RotateIt, TurnsByItsAxisEveryFrameWhateverTheFrameTime) {
    platform::testing::TestWorld world;
    auto* spinner = world.Create("Coin")->AddComponent<RotateIt>();
    spinner->RotationAxis = {0.f, 3.f, 0.f};
    // Ten frames at 3 degrees each give 30, with no factor for the length of a frame.
    world.StepFrames(10);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 30.f, 1e-3f);
}

// A burst that has finished emitting lives its lifetime out; a looping one never dies.
class DisableParticleAfterAliveTest : public ::testing::Test {
  protected:
    platform::ParticleSystem* System(platform::GameObject* object, bool loop) {
        auto* system = object->AddComponent<platform::ParticleSystem>();
        system->main() = {0.5f, loop, 0.5f, true};
        system->Play(false);
        return system;
    }
    platform::GameObject* Effect() {
        platform::GameObject* effect = world.Create("Effect");
        // Kept inactive while it is put together, so that the watcher first runs with the particle
        // systems and its own fields in place.
        effect->SetActive(false);
        return effect;
    }

    platform::testing::TestWorld world;
};

TEST_F(DisableParticleAfterAliveTest, TheObjectGoesOnceItsOwnSystemHasDied) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        platform::GameObject* effect = Effect();
        System(effect, false);
        auto* watcher = effect->AddComponent<DisableParticleAfterAlive>();
        watcher->destroy = destroy;
        // The Ref turns false when the object is destroyed, whereas the raw pointer would dangle.
        // That is why `effect` is read only where the Ref has been found to hold.
        platform::Ref<platform::GameObject> held(effect);
        effect->SetActive(true);
        // The effect must still be there at 0.5 s, and at 1.5 s in all it must be gone.
        world.StepSeconds(0.5);
        ASSERT_TRUE(held);
        EXPECT_TRUE(effect->activeSelf());
        world.StepSeconds(1.0);
        if (destroy) {
            EXPECT_FALSE(held);
        } else {
            ASSERT_TRUE(held);
            EXPECT_FALSE(effect->activeSelf());
        }
    }
}

TEST_F(DisableParticleAfterAliveTest, DeactivatingStopsTheEmissionSoThatALoopRunsOut) {
    platform::GameObject* effect = Effect();
    platform::ParticleSystem* loop = System(effect, true);
    platform::ParticleSystem* child = System(world.Create("Sparks", effect), true);
    auto* watcher = effect->AddComponent<DisableParticleAfterAlive>();
    effect->SetActive(true);
    // Twice the time in which the burst of the test above is gone, so it is the loop that keeps
    // the object active.
    world.StepSeconds(3.0);
    EXPECT_TRUE(effect->activeSelf());
    // The list counts the effect's own system along with the child's, hence two.
    ASSERT_EQ(watcher->childPartciles.size(), 2u);
    EXPECT_EQ(watcher->currentParticle.Get(), loop);

    watcher->Deactivate();
    EXPECT_TRUE(watcher->deactivating);
    // The emission goes off on the child as well, so no new particles replace the dying ones and
    // both loops can run out.
    EXPECT_FALSE(child->emission().enabled);
    world.StepSeconds(1.0);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(DisableParticleAfterAliveTest, WithoutItsOwnSystemTheFirstDeadChildEndsIt) {
    platform::GameObject* effect = Effect();
    // Smoke loops and would run on, while Flash is a burst. The effect ends all the same, so one
    // dead child is enough.
    System(world.Create("Smoke", effect), true);
    System(world.Create("Flash", effect), false);
    auto* watcher = effect->AddComponent<DisableParticleAfterAlive>();
    effect->SetActive(true);
    world.StepSeconds(0.5);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(watcher->currentParticle);
    world.StepSeconds(1.0);
    EXPECT_FALSE(effect->activeSelf());

    // Nothing to watch: it stays.
    platform::GameObject* empty = Effect();
    empty->AddComponent<DisableParticleAfterAlive>();
    empty->SetActive(true);
    world.StepSeconds(1.0);
    EXPECT_TRUE(empty->activeSelf());
}

// The camera at the origin looks down +z from 1 to 201: mid-depth is 101 ahead.
class DisableFrustumCullingTest : public ::testing::Test {
  protected:
    DisableFrustumCullingTest() {
        platform::GameObject* eye = world.Create("Camera");
        // The tag marks it as the main camera; the tests hand the behaviour no camera themselves.
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->SetNearClipPlane(1.f);
        camera->SetFarClipPlane(201.f);
        eye->transform()->SetPosition({4.f, 2.f, 0.f});
    }
    // A track object at z 300 with a cube, below a module with the given length, if any.
    platform::MeshRenderer* Piece(std::optional<int> moduleLength) {
        // Stays null without a length, which leaves the piece at the top level with no module
        // above it.
        platform::GameObject* parent = nullptr;
        if (moduleLength) {
            parent = world.Create("Module");
            parent->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>()->MinLength =
                *moduleLength;
        }
        platform::GameObject* piece = world.Create("Piece", parent);
        piece->transform()->SetPosition({10.f, 3.f, 300.f});
        auto* renderer = piece->AddComponent<platform::MeshRenderer>();
        renderer->SetMesh(platform::PrimitiveMesh::Cube);
        return renderer;
    }

    platform::testing::TestWorld world;
};

TEST_F(DisableFrustumCullingTest, TheMeshBoxMovesPastTheObjectInTheCamerasView) {
    struct Case {
        const char* name;
        std::optional<int> length;
        float z;
    };
    // The expected z is the piece's 300 plus the module's length plus 50: 300 + 40 + 50 = 390, and
    // without a module 300 + 0 + 50 = 350.
    const Case cases[] = {{"a module 40 long", 40, 390.f},
                          {"no module above it", std::nullopt, 350.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MeshRenderer* renderer = Piece(c.length);
        renderer->gameObject()->AddComponent<DisableFrustumCulling>();
        const std::optional<platform::Bounds> box = renderer->meshBounds();
        ASSERT_TRUE(box);
        // In the object's own space: x from the camera's mid-view point, y its own.
        EXPECT_FLOAT_EQ(box->center.x, 4.f - 10.f);
        EXPECT_FLOAT_EQ(box->center.y, 0.f);
        // World z less the piece's own 300, so 90 below the module and 50 without one. In the same
        // way x is 4 - 10 = -6.
        EXPECT_FLOAT_EQ(box->center.z, c.z - 300.f);
        // Only the centre moves; the cube keeps its unit size.
        EXPECT_FLOAT_EQ(box->size().x, 1.f);
        EXPECT_FLOAT_EQ(box->size().z, 1.f);
    }
    // Without a mesh there is nothing to change.
    platform::GameObject* marker = world.Create("Marker");
    auto* plain = marker->AddComponent<platform::MeshRenderer>();
    marker->AddComponent<DisableFrustumCulling>();
    EXPECT_FALSE(plain->meshBounds());
}

}  // namespace
}  // namespace Vorta
