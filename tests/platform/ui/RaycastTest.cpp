/*
 * Checks which graphics a screen point hits and in what order, topmost first. A small scene of
 * three nested or overlapping images is altered through flags, groups, sibling order, canvases and
 * cameras, and the names returned by HitNames are compared with the expected list. Further tests
 * cover scene colliders that block a camera canvas, and how long a pointer counts as being over
 * the interface after its release.
 */
#include <functional>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiScene.h"

namespace platform::testing {
namespace {

using Names = std::vector<std::string>;

// A full-screen backdrop, a panel over it and an icon inside the panel, all under the
// canvas; (200, 200) lies on all three.
struct HitScene : UiScene {
    HitScene() {
        back = Make<Image>("Back", canvas->gameObject(), Rect{0, 0, 1080, 1920});
        panel = Make<Image>("Panel", canvas->gameObject(), Rect{100, 100, 400, 400});
        icon = Make<Image>("Icon", panel->gameObject(), Rect{50, 50, 100, 100});
    }
    // Icon's rect is relative to Panel, so on screen it runs from 100 + 50 = 150 to 250 on both
    // axes, and this point is its centre.
    const Vector2 onIcon{200, 200};
    Image* back;
    Image* panel;
    Image* icon;
};

class HitTest : public ::testing::Test, public HitScene {};

// One change to a fresh scene and the names then expected at onIcon, topmost first. An empty list
// means that nothing is hit.
struct HitCase {
    const char* name;
    std::function<void(HitScene&)> change;
    Names expected;
};

TEST_F(HitTest, TopmostFirstAmongWhatTakesRays) {
    const HitCase cases[] = {
        {"all take rays", [](HitScene&) {}, {"Icon", "Panel", "Back"}},
        {"raycast target off",
         [](HitScene& t) { t.icon->SetRaycastTarget(false); },
         {"Panel", "Back"}},
        {"inactive object", [](HitScene& t) { t.panel->gameObject()->SetActive(false); }, {"Back"}},
        {"disabled graphic", [](HitScene& t) { t.icon->SetEnabled(false); }, {"Panel", "Back"}},
        {"drawn last covers",
         [](HitScene& t) { t.back->transform()->SetAsLastSibling(); },
         {"Back", "Icon", "Panel"}},
        {"group lets rays through",
         [](HitScene& t) {
             // The group sits on Panel but also governs Icon below it, so both drop out and Back
             // is left.
             t.panel->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {"Back"}},
        {"disabled group counts for nothing",
         [](HitScene& t) {
             auto* group = t.panel->gameObject()->AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(false);
             // Same setting as in the case before, but a disabled group has no say, so the full
             // list comes back.
             group->SetEnabled(false);
         },
         {"Icon", "Panel", "Back"}},
        {"inner group ignores the outer one",
         [](HitScene& t) {
             t.panel->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             // Icon's own group cuts it off from Panel's. Icon is hit again, while Panel stays
             // transparent to rays.
             t.icon->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         {"Icon", "Back"}},
        {"disabled raycaster",
         [](HitScene& t) { t.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         {}},
        {"disabled canvas", [](HitScene& t) { t.canvas->SetEnabled(false); }, {}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case keeps changes from adding up and leaves the fixture's own scene
        // untouched for the checks after the loop.
        HitScene scene;
        c.change(scene);
        EXPECT_EQ(scene.HitNames(scene.onIcon), c.expected);
    }
    // Panel ends at 500 on both axes, so this point is on the backdrop alone. The next one is a
    // pixel left of the screen and hits nothing.
    EXPECT_EQ(HitNames(Vector2(1000, 1800)), Names{"Back"});
    EXPECT_EQ(HitNames(Vector2(-1, 10)), Names{});
}

TEST_F(HitTest, CanvasesStackByKindThenSortingOrderThenHierarchy) {
    // With equal sorting orders, the canvas that comes later in the hierarchy is on top.
    Canvas* later = MakeCanvas("Later");
    Make<Image>("OnLater", later->gameObject(), Rect{0, 0, 300, 300});
    EXPECT_EQ(HitNames(onIcon).front(), "OnLater");

    canvas->SetSortingOrder(1);
    EXPECT_EQ(HitNames(onIcon), (Names{"Icon", "Panel", "Back", "OnLater"}));

    // A camera canvas lies under every overlay, whatever its sorting order.
    GameObject* cameraObject = world.Create("UICamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    Canvas* world3d = MakeCanvas("CameraCanvas", 10);
    world3d->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world3d->SetWorldCamera(camera);
    Make<Image>("OnCamera", world3d->gameObject(), Rect{0, 0, 300, 300});
    EXPECT_EQ(HitNames(onIcon).back(), "OnCamera");

    // Its camera switched off, it is not drawn; without a camera it draws as an overlay.
    camera->SetEnabled(false);
    // The four left are Icon, Panel, Back and OnLater.
    EXPECT_EQ(HitNames(onIcon).size(), 4u);
    // With its camera destroyed the canvas counts as an overlay, and its sorting order of 10 now
    // puts it above the other two.
    Object::DestroyImmediate(cameraObject);
    EXPECT_EQ(HitNames(onIcon).front(), "OnCamera");
}

TEST_F(HitTest, SceneCollidersInFrontOfACameraCanvasBlockItWhenAsked) {
    GameObject* cameraObject = world.Create("UICamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The canvas plane is 10 units from the camera, so the wall at 5 stands in front of it and,
    // once moved to 20, behind it.
    canvas->SetPlaneDistance(10.f);
    // A wall across the whole view, 5 units in front of the camera.
    GameObject* wall = world.Create("Wall");
    wall->transform()->SetPosition(Vector3(0, 0, 5));
    wall->AddComponent<BoxCollider>()->SetSize(Vector3(1000, 1000, 0.1f));
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();

    EXPECT_EQ(HitNames(onIcon).size(), 3u);
    // The wall has a 3D collider, so asking for 2D blockers changes nothing.
    raycaster->SetBlockingObjects(GraphicRaycaster::BlockingObjects::TwoD);
    EXPECT_EQ(HitNames(onIcon).size(), 3u);
    raycaster->SetBlockingObjects(GraphicRaycaster::BlockingObjects::ThreeD);
    EXPECT_EQ(HitNames(onIcon), Names{});
    // Behind the canvas plane the wall does not block.
    wall->transform()->SetPosition(Vector3(0, 0, 20));
    EXPECT_EQ(HitNames(onIcon).size(), 3u);
}

TEST_F(HitTest, PointerOverTheInterfaceUntilTheFrameAfterItsRelease) {
    GameObject* scene = world.Create("SceneOnly");
    Make<Image>("Corner", scene, Rect{0, 0, 10, 10});  // not under a canvas: never hit
    // Back fills the screen and would otherwise lie under pointer 1 at (5, 5).
    back->gameObject()->SetActive(false);

    events().ProcessPointer(0, TouchPhase::Began, onIcon);
    events().ProcessPointer(1, TouchPhase::Began, Vector2(5, 5));
    EXPECT_TRUE(events().IsPointerOverGameObject(0));
    EXPECT_FALSE(events().IsPointerOverGameObject(1));
    EXPECT_TRUE(events().IsPointerOverGameObject());

    events().ProcessPointer(0, TouchPhase::Ended, onIcon);
    // The released pointer still counts until the next frame, so code running in the frame of the
    // release gets the same answer as during the press.
    EXPECT_TRUE(events().IsPointerOverGameObject(0));
    world.StepFrames(1);
    EXPECT_FALSE(events().IsPointerOverGameObject(0));
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

}  // namespace
}  // namespace platform::testing
