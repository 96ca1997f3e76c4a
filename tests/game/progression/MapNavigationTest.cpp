/*
 * Checks the two ways a player moves over the map. The first fixture loads a scene with a
 * TouchCamera and feeds it swipes and taps through the input system: a drag shifts the ideal
 * position, bounds hold that position over the map, and the camera glides after it. The second
 * builds a sideways ScrollRect around a vertical one in code and sends drag events straight to the
 * inner view, where SecondScrollRect decides which of the two scrolls. Both depend on stepping the
 * world, because movement, taps and the delayed focus take effect over frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/VortaGameManager.h"
#include "game/progression/MapBase.h"
#include "game/progression/MapPlayerIndicator.h"
#include "game/progression/MapRig.h"
#include "game/progression/SecondScrollRect.h"
#include "game/progression/TouchCamera.h"
#include "platform/core/GameObject.h"
#include "platform/input/DragGesture.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenRaycaster.h"
#include "platform/input/ScreenUnits.h"
#include "platform/loop/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"

namespace Vorta::testing {
namespace {

using platform::Vector2;
using platform::Vector3;

// The middle of a 1080 by 1920 screen, in pixels.
const Vector2 kCentre{540.f, 960.f};

// The test scene's map camera over two bases on a ground, the camera's rays hitting colliders.
class MapCameraScene : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.Player({});
        std::ifstream file(std::string(VORTA_TEST_DATA) + "/map/Scenes/TouchCameraMap.json");
        std::stringstream text;
        text << file.rdbuf();
        ASSERT_FALSE(rig.scene.world.LoadScene(text.str()).empty());
        // Taps are resolved through this function: the screen point becomes a ray from the given
        // camera, and the first collider's object is the answer. A component that is no Camera, or
        // a ray that hits nothing, gives null, which means nothing was touched.
        platform::ScreenRaycaster::SetRayProvider([](platform::Component& camera, Vector2 at) {
            const auto* view = dynamic_cast<platform::Camera*>(&camera);
            platform::RaycastHit hit;
            return view && platform::Physics::Raycast(view->ScreenPointToRay({at.x, at.y, 0.f}),
                                                      hit)
                       ? hit.gameObject()
                       : nullptr;
        });
        touch = platform::World::Current().FindObjectOfType<TouchCamera>();
        ASSERT_TRUE(touch);
        rig.scene.world.StepFrames(1);
    }
    Vector3 CameraAt() const { return touch->transform()->position(); }
    // The swipe lasts 0.3 s, so stepping 0.6 s runs past its end and the camera is read after the
    // finger has lifted.
    void Drag(Vector2 move) {
        platform::Input::InjectSwipe(kCentre, kCentre + move, 0.3f, 12);
        rig.scene.world.StepSeconds(0.6);
    }

    MapRig rig;
    TouchCamera* touch = nullptr;
};

TEST_F(MapCameraScene, ItRestsAtThePivotsHeightAndADragMovesItAgainstTheFingerBySensitivity) {
    ASSERT_TRUE(touch->enabled());
    EXPECT_EQ(touch->referencePosition, Vector3(2.f, 18.f, -10.f));
    // With a smooth speed of 0 the camera goes straight to its ideal position, so the positions
    // below can be compared without waiting for a glide.
    touch->smoothSpeed = 0.f;
    touch->sensitivity = 2.f;
    rig.scene.world.StepFrames(1);
    EXPECT_EQ(CameraAt(), Vector3(2.f, 18.f, -10.f));

    const Vector2 move{-300.f, 120.f};
    Drag(move);
    // Travel is measured in centimetres of finger movement, not in pixels. At sensitivity 2 a drag
    // of 1 cm to the left moves the camera 2 units to the right of its reference x, and 1 cm
    // upwards lowers it by 2.
    const Vector2 travel = platform::PixelsToCentimetres(move);
    EXPECT_NEAR(CameraAt().x, 2.f - 2.f * travel.x, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 18.f - 2.f * travel.y, 1e-3f);
    EXPECT_EQ(CameraAt().z, -10.f) << "z is the reference's";
    EXPECT_FALSE(touch->dragGesture) << "an ended drag is no longer followed";

    // The drag before left the camera below 18. With y movement off it is expected back at the
    // reference's height, not merely kept where it was.
    touch->disableYMove = true;
    Drag({0.f, 400.f});
    EXPECT_EQ(CameraAt().y, 18.f);

    touch->enableScroll = false;
    const Vector3 before = CameraAt();
    Drag({200.f, 0.f});
    EXPECT_EQ(CameraAt(), before);
}

TEST_F(MapCameraScene, TheCameraGlidesTowardsItsIdealPositionBySmoothSpeed) {
    // No frame is stepped before the check, so a teleport has to move the camera at once; the z of
    // 5 asked for is replaced by the camera's own -10.
    touch->TeleportTo({2.f, 18.f, 5.f});
    EXPECT_EQ(CameraAt(), Vector3(2.f, 18.f, -10.f)) << "kept on the camera's plane";
    touch->FlyTo({6.f, 18.f, 0.f});
    rig.scene.world.StepFrames(1);
    // Each frame covers frame time x 10 of the way left.
    EXPECT_NEAR(CameraAt().x, 2.f + 4.f * platform::Time::deltaTime() * 10.f, 1e-3f);
    // Focusing on nothing must leave the target of the running flight alone, so idealPos still
    // holds the 6 given to FlyTo.
    touch->FocusOnTransform(nullptr);
    EXPECT_EQ(touch->idealPos.x, 6.f);
}

TEST_F(MapCameraScene, TheIdealPositionIsHeldOverTheMap) {
    const float aspect = touch->_camera->aspect();
    // The horizontal extent is the camera size times the aspect, so dividing by the aspect here
    // gives exactly 5 whatever the screen's shape.
    touch->cameraSize = 5.f / aspect;
    touch->CalculateMapBounds();
    EXPECT_NEAR(touch->horizontalExtent, 5.f, 1e-4f);
    struct Case {
        Vector3 ideal, held;
    };
    // The map reaches 20 to either side of x = 0. With an extent of 5 the camera may go to 20 - 5
    // = 15, where its view just touches the edge, so 100 is held at 15 and -100 at -15. In height
    // the limits are -1 and 41, and a coordinate already within its limits stays as it is.
    for (const Case c : {Case{{100.f, 20.f, -10.f}, {15.f, 20.f, -10.f}},
                         Case{{-100.f, 20.f, -10.f}, {-15.f, 20.f, -10.f}},
                         Case{{3.f, 45.f, -10.f}, {3.f, 41.f, -10.f}},
                         Case{{3.f, -2.f, -10.f}, {3.f, -1.f, -10.f}}}) {
        SCOPED_TRACE(::testing::Message() << c.ideal.x << ", " << c.ideal.y);
        touch->idealPos = c.ideal;
        // Called directly so that the clamping is seen on idealPos itself, without a frame of
        // other updates in between.
        touch->LateUpdate();
        EXPECT_NEAR(touch->idealPos.x, c.held.x, 1e-4f);
        EXPECT_EQ(touch->idealPos.y, c.held.y);
    }

    // A perspective camera: 90 degrees at 10 units see 20 across.
    touch->_camera->SetOrthographic(false);
    touch->SetNewConfig({0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, 10.f, 90.f);
    EXPECT_EQ(touch->referencePosition, Vector3(1.f, 2.f, 3.f));
    EXPECT_NEAR(touch->horizontalExtent, 20.f, 1e-3f);
    EXPECT_NEAR(touch->verticalExtent, 20.f / aspect, 1e-3f);
    // An extent of 20 uses up the whole map: -20 + 20 and 20 - 20 both come to 0, which pins the
    // camera to the middle.
    EXPECT_NEAR(touch->minX, 0.f, 1e-3f);
    EXPECT_NEAR(touch->maxX, 0.f, 1e-3f);
}

TEST_F(MapCameraScene, ATapOnABaseOpensItsLevelAndOnTheGroundNothing) {
    // The camera must be at rest before a world point is turned into a screen point. If it were
    // still gliding during the frames after the tap, the ray would pass through another spot than
    // the one meant.
    touch->smoothSpeed = 0.f;
    rig.scene.world.StepFrames(1);
    const platform::Camera& camera = *touch->_camera;
    auto tapAt = [&](Vector3 world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        platform::Input::InjectTap({screen.x, screen.y});
        rig.scene.world.StepFrames(5);
    };
    // The ground goes first because the recorder only ever adds to its list; after a base was
    // tapped it could no longer be empty.
    tapAt({-4.f, 14.f, 0.f});
    EXPECT_TRUE(rig.popUps->shown.empty());

    tapAt({5.f, 21.f, 0.f});
    // One entry, asked for with dismissPrevious set, also shows that a single tap opens the pop-up
    // just once.
    EXPECT_EQ(rig.popUps->shown, (std::vector<std::pair<int, bool>>{{2, true}}));
    EXPECT_EQ(VortaGameManager::Instance()->GetCurrentLevelId(), "LVL_0002");
}

TEST(MapCamera, WithoutADragRecogniserItSwitchesItselfOff) {
    MapRig rig;
    // This object gets a camera but no drag recogniser, unlike the one in the fixture's scene, so
    // the fixture is not used.
    platform::GameObject* object = rig.scene.world.Create("Camera");
    object->AddComponent<platform::Camera>();
    TouchCamera* touch = object->AddComponent<TouchCamera>();
    rig.scene.world.StepFrames(1);
    EXPECT_FALSE(touch->enabled());
}

// The menu's sideways section pager around the map's vertical view, whose content is three
// times as tall, with the indicator on a base inside it.
class NestedMapView : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.Player({});
        auto& world = rig.scene.world;
        platform::GameObject* canvas = world.Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        Rect(canvas, {0.f, 0.f}, {0.f, 0.f}, {1.f, 1.f});

        platform::GameObject* sections = world.Create("Sections", canvas);
        Rect(sections, {0.f, 0.f}, {0.f, 0.f}, {1.f, 1.f});
        outer = sections->AddComponent<platform::ScrollRect>();
        outer->SetVertical(false);
        platform::GameObject* pages = world.Create("Pages", sections);
        // Three pages of 1080 side by side, held at their left edge.
        outerContent = Rect(pages, {3240.f, 1920.f}, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f});
        outer->SetContent(outerContent);
        pager = sections->AddComponent<platform::ScrollSnap>();

        platform::GameObject* map = world.Create("MapView", pages);
        view = Rect(map, {1080.f, 1000.f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {540.f, 0.f});
        inner = map->AddComponent<platform::ScrollRect>();
        inner->SetHorizontal(false);
        inner->SetMovementType(platform::ScrollRect::MovementType::Clamped);
        platform::GameObject* content = world.Create("Content", map);
        // Anchored and pivoted at the top, 3000 tall in a view of 1000, which leaves 2000 to
        // scroll. A normalized position of 1 shows the top and 0 the bottom.
        innerContent = Rect(content, {0.f, 3000.f}, {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f});
        inner->SetContent(innerContent);

        base = world.Create("Base", content)->AddComponent<MapBase>();
        // The anchor is the content's top edge, so y = -1000 puts the base's centre 1000 below it.
        Rect(base->gameObject(), {150.f, 150.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 0.5f},
             {0.f, -1000.f});
        indicator = world.Create("Indicator", content)->AddComponent<MapPlayerIndicator>();
        Rect(indicator->gameObject(), {100.f, 100.f}, {0.5f, 0.5f}, {0.5f, 0.5f});

        // The component shares its object with the inner ScrollRect, so both receive the drag
        // events sent to the map view.
        nested = map->AddComponent<SecondScrollRect>();
        nested->OtherScrollRect = outer;
        nested->SectionPager = pager;
        nested->MaskTransform = view;
        nested->content = innerContent;
        world.StepFrames(1);
        inner->SetVerticalNormalizedPosition(1.f);
        // The pager settles on its page and the first focus (on no base) is over.
        world.StepSeconds(1.0);
    }

    // The size is relative to the anchors: where minimum and maximum coincide it is the full size,
    // and where they span the parent it is what is added to that span. An existing RectTransform
    // is reused, so calling this again only changes its values.
    platform::RectTransform* Rect(platform::GameObject* object, Vector2 size, Vector2 min,
                                  Vector2 max, Vector2 pivot = {0.5f, 0.5f},
                                  Vector2 at = {0.f, 0.f}) {
        auto* rect = object->transform()->gameObject()->GetComponent<platform::RectTransform>();
        if (!rect) rect = object->AddComponent<platform::RectTransform>();
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    // A drag on the map view as the event system gives it: press, begin, two moves, end.
    void Drag(Vector2 first, Vector2 onwards) {
        platform::PointerEventData data;
        // The press stays at the centre while the position is already moved by the first step,
        // because the direction of a drag is judged from the difference between the two when it
        // begins.
        data.pressPosition = kCentre;
        data.position = kCentre + first;
        using platform::ExecuteEvents;
        platform::GameObject* target = view->gameObject();
        ExecuteEvents::Execute<platform::IBeginDragHandler>(
            target, data, &platform::IBeginDragHandler::OnBeginDrag);
        // Read between begin and end, since the inner view is switched off only while the drag is
        // handed to the pager.
        disabledDuringDrag = !inner->enabled();
        for (int step = 0; step < 2; ++step) {
            data.position += onwards;
            ExecuteEvents::Execute<platform::IDragHandler>(target, data,
                                                           &platform::IDragHandler::OnDrag);
        }
        ExecuteEvents::Execute<platform::IEndDragHandler>(target, data,
                                                          &platform::IEndDragHandler::OnEndDrag);
    }

    MapRig rig;
    platform::ScrollRect* outer = nullptr;
    platform::ScrollRect* inner = nullptr;
    platform::ScrollSnap* pager = nullptr;
    platform::RectTransform* outerContent = nullptr;
    platform::RectTransform* innerContent = nullptr;
    platform::RectTransform* view = nullptr;
    MapBase* base = nullptr;
    MapPlayerIndicator* indicator = nullptr;
    SecondScrollRect* nested = nullptr;
    bool disabledDuringDrag = false;
};

TEST_F(NestedMapView, AMostlySidewaysDragPagesTheSectionsAndTheRestScrollTheMap) {
    EXPECT_TRUE(nested->scrollOtherHorizontally);
    struct Case {
        const char* name;
        Vector2 first;
        bool handedOver;
    };
    // The horizontal part must be strictly larger for the pager to take the drag: 30 against 10 is
    // handed over, while a tie of 20 and 20 stays with the map. The cases share one fixture, so
    // the later ones also show that an earlier hand-over leaves no trace.
    for (const Case c :
         {Case{"30 across, 10 down", {30.f, -10.f}, true},
          Case{"10 across, 30 down", {10.f, -30.f}, false}, Case{"20 and 20", {20.f, -20.f}, false},
          Case{"after a hand-over, down again", {5.f, -40.f}, false}}) {
        SCOPED_TRACE(c.name);
        const Vector2 outerBefore = outerContent->anchoredPosition();
        const Vector2 innerBefore = innerContent->anchoredPosition();
        Drag(c.first, c.first * 3.f);
        EXPECT_EQ(disabledDuringDrag, c.handedOver);
        EXPECT_TRUE(inner->enabled()) << "on again once the drag ends";
        EXPECT_FALSE(nested->scrollOther);
        EXPECT_EQ(innerContent->anchoredPosition() != innerBefore, !c.handedOver);
        EXPECT_EQ(outerContent->anchoredPosition().x != outerBefore.x, c.handedOver);
        // The inner view is clamped and starts at its top, where a downward drag could not move
        // it. Halfway down the next drag has room, and the second that follows lets the pager
        // settle before its position is read again.
        inner->SetVerticalNormalizedPosition(0.5f);
        rig.scene.world.StepSeconds(1.0);
    }
}

TEST_F(NestedMapView, EnablingTheMapViewCentresTheIndicatorsBaseWithinTheContentsEnds) {
    struct Case {
        const char* name;
        float baseY;
        float contentHeight;
        platform::ScrollRect::MovementType movement;
        float expected;  // NaN: where it was
    };
    // NaN equals nothing, itself included, so this marker has to be tested with isnan.
    constexpr float kUnchanged = std::numeric_limits<float>::quiet_NaN();
    using Movement = platform::ScrollRect::MovementType;
    // Centring puts half the view, 500, above the base. At 1000 down the content is scrolled by
    // 500 of its 2000, giving 1 - 500 / 2000 = 0.75. At 2900 it would be 2400, giving -0.2, which
    // a clamped view holds at 0 and an unrestricted one keeps. Content of 1000 in a view of 1000
    // has no range to divide by, so the position must stay.
    for (const Case c :
         {Case{"in the middle", -1000.f, 3000.f, Movement::Clamped, 0.75f},
          Case{"near the bottom", -2900.f, 3000.f, Movement::Clamped, 0.f},
          Case{"near the bottom, unrestricted", -2900.f, 3000.f, Movement::Unrestricted, -0.2f},
          Case{"a map that fits the view", -900.f, 1000.f, Movement::Clamped, kUnchanged}}) {
        SCOPED_TRACE(c.name);
        inner->SetMovementType(c.movement);
        innerContent->SetSizeDelta({0.f, c.contentHeight});
        base->GetComponent<platform::RectTransform>()->SetAnchoredPosition({0.f, c.baseY});
        inner->SetVerticalNormalizedPosition(1.f);
        indicator->SetNewTargetBase(base);
        rig.scene.world.StepFrames(1);
        const float before = inner->verticalNormalizedPosition();
        // Switching off and on starts the delayed focus again. The checks fall on both sides of
        // its 0.1 s: the first after 0.05 s, the second after 0.15 s in all.
        nested->SetEnabled(false);
        nested->SetEnabled(true);
        rig.scene.world.StepSeconds(0.05);
        EXPECT_NEAR(inner->verticalNormalizedPosition(), before, 1e-4f) << "not before 0.1 s";
        rig.scene.world.StepSeconds(0.1);
        EXPECT_NEAR(inner->verticalNormalizedPosition(),
                    std::isnan(c.expected) ? before : c.expected, 1e-3f);
    }

    // Without a base under the indicator nothing moves.
    indicator->Init(true);
    // The last case left content that fits the view and cannot scroll. The full height is restored
    // so that staying at the top means something.
    innerContent->SetSizeDelta({0.f, 3000.f});
    rig.scene.world.StepFrames(1);
    inner->SetVerticalNormalizedPosition(1.f);
    ASSERT_NEAR(inner->verticalNormalizedPosition(), 1.f, 1e-4f);
    // Called directly, so the delay plays no part and any movement would show at once.
    nested->FocusOnIndicator();
    EXPECT_NEAR(inner->verticalNormalizedPosition(), 1.f, 1e-4f);
}

}  // namespace
}  // namespace Vorta::testing
