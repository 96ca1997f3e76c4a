/*
 * Lays a shadow on a small hand-built track and checks where it lands and when it is shown. The
 * fixture builds modules whose collision settings say which surfaces can be run on, then a
 * controller on one object with its renderer on a child. A test moves the controller, steps one
 * frame and reads back the renderer's position and the controller's TargetY. Nothing moves until a
 * frame is stepped, so the order of move, step and read matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/CollisionAction.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "game/aliens/VortaShadowController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::CollisionAction;

// A stretch of track: floor from z -10 to 30, a gap up to 60, floor again beyond. On the
// floor stand a raised platform one may run on (z 5 to 15, top at 2), a wall one may not
// (z 18 to 22, top at 3) and a ramp set by its own height (z 25 to 29, root at 0.7).
class ShadowTrack : public ::testing::Test {
  protected:
    ShadowTrack() {
        Add("Floor", {0.f, -0.5f, 10.f}, {9.f, 1.f, 40.f}, CollisionAction::Run);
        Add("FloorAfterGap", {0.f, -0.5f, 80.f}, {9.f, 1.f, 40.f}, CollisionAction::Run);
        Add("Platform", {0.f, 1.5f, 10.f}, {3.f, 1.f, 10.f}, CollisionAction::Block,
            CollisionAction::Run);
        Add("Wall", {0.f, 1.5f, 20.f}, {3.f, 3.f, 4.f}, CollisionAction::Block);
        PlexaRunnerEngine::ModuleObject* ramp =
            Add("Ramp", {0.f, 0.7f, 27.f}, {3.f, 0.6f, 4.f}, CollisionAction::Run);
        // The box reaches 0.7 + 0.3 = 1.0, yet the case over the ramp expects 0.7: with this
        // setting the height comes from the module's root, not from the top of its collider.
        ramp->Config->MinHeight = -1;

        platform::GameObject* holder = world.Create("Shadow");
        platform::GameObject* blob = world.Create("Blob", holder);
        renderer = blob->AddComponent<platform::MeshRenderer>();
        shadow = holder->AddComponent<VortaShadowController>();
        shadow->ShadowRenderer = renderer;
        // A template's controller has its renderer when it wakes; this one is shown now.
        shadow->ShowShadow(true);
    }

    // The box is centred on the root, so its top is at centre.y + size.y / 2; the platform's is
    // 1.5 + 0.5 = 2. With the top action left at None, the default action decides: the floor can
    // be run on and the wall cannot.
    PlexaRunnerEngine::ModuleObject* Add(const std::string& name, platform::Vector3 centre,
                                         platform::Vector3 size, CollisionAction byDefault,
                                         CollisionAction top = CollisionAction::None) {
        platform::GameObject* root = world.Create(name);
        root->transform()->SetPosition(centre);
        // The collider may sit below the object's root, as on the packaged templates.
        platform::GameObject* visual = world.Create("Visual", root);
        visual->AddComponent<platform::BoxCollider>()->SetSize(size);
        auto* config = root->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
        auto* collision = root->AddComponent<PlexaRunnerEngine::CollisionConfig>();
        collision->DefaultCollisionAction = byDefault;
        collision->TopCollisionAction = top;
        auto* object = root->AddComponent<PlexaRunnerEngine::ModuleObject>();
        object->Config = config;
        object->CollisionConfig = collision;
        return object;
    }

    // Moves the controller, not the renderer: the frame's update has to carry the shadow there.
    platform::Vector3 ShadowAfterFrameAt(platform::Vector3 at) {
        shadow->transform()->SetPosition(at);
        world.StepFrames(1);
        return renderer->transform()->position();
    }

    platform::testing::TestWorld world;
    platform::MeshRenderer* renderer = nullptr;
    VortaShadowController* shadow = nullptr;
};

TEST_F(ShadowTrack, TheShadowLiesOnTheHighestRunnableSurfaceWithinReach) {
    // A different offset on each axis, so that two swapped axes would show in the result.
    shadow->Offset = {0.5f, 0.05f, -0.25f};
    struct Case {
        const char* where;
        platform::Vector3 at;
        float surfaceY;
    };
    // The cases run in order on one controller, so those that come back to the floor also check
    // that nothing is kept from the platform or the gap before them. At z 16 the offset of -0.25
    // gives 15.75, still past the platform's end at 15.
    const std::vector<Case> cases = {
        {"on the floor", {1.f, 1.f, 0.f}, 0.f},
        {"over the platform's top", {1.f, 3.f, 10.f}, 2.f},
        {"past the platform, back on the floor", {1.f, 3.f, 16.f}, 0.f},
        {"over a wall, which is not run on", {1.f, 5.f, 20.f}, 0.f},
        {"over the ramp, at the ramp's own height", {1.f, 3.f, 27.f}, 0.7f},
        {"over the gap", {1.f, 1.f, 45.f}, VortaShadowController::NO_SURFACE_HEIGHT},
        {"back over the floor after the gap", {1.f, 1.f, 70.f}, 0.f},
        {"too high above the floor", {1.f, 20.5f, 0.f}, VortaShadowController::NO_SURFACE_HEIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const platform::Vector3 placed = ShadowAfterFrameAt(c.at);
        // TargetY is the bare surface height; the offset is added only to the renderer's position,
        // over the gap as well.
        EXPECT_NEAR(shadow->TargetY, c.surfaceY, 1e-4f);
        EXPECT_NEAR(placed.x, c.at.x + 0.5f, 1e-4f);
        EXPECT_NEAR(placed.y, c.surfaceY + 0.05f, 1e-3f);
        EXPECT_NEAR(placed.z, c.at.z - 0.25f, 1e-4f);
    }
}

TEST_F(ShadowTrack, TheShadowShowsWhileItsControllerIsEnabledAndIsNotLaidWhileHidden) {
    EXPECT_TRUE(shadow->IsShowed());
    EXPECT_TRUE(renderer->enabled());
    ShadowAfterFrameAt({0.f, 1.f, 0.f});
    EXPECT_FLOAT_EQ(shadow->TargetY, 0.f);

    shadow->SetEnabled(false);
    EXPECT_FALSE(shadow->IsShowed());
    EXPECT_FALSE(renderer->enabled());
    // The platform's top here is at 2, so a TargetY still at 0 shows that the hidden shadow was
    // not laid again.
    ShadowAfterFrameAt({0.f, 3.f, 10.f});
    EXPECT_FLOAT_EQ(shadow->TargetY, 0.f);

    shadow->SetEnabled(true);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_NEAR(ShadowAfterFrameAt({0.f, 3.f, 10.f}).y, 2.f + shadow->Offset.y, 1e-3f);
}

TEST(VortaShadowController, WithoutARendererNothingIsShown) {
    platform::testing::TestWorld world;
    auto* shadow = world.Create("Shadow")->AddComponent<VortaShadowController>();
    shadow->ShowShadow(true);
    EXPECT_FALSE(shadow->IsShowed());
    // Nothing is checked after this frame: it is enough that the update gets through it without a
    // renderer.
    world.StepFrames(1);
}

}  // namespace
}  // namespace Vorta
