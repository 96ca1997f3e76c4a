/*
 * Checks the camera's mapping between world, viewport and screen, and how the main camera is
 * chosen. The mapping tests fix the screen at 800 by 600, first compare hand-computed points, then
 * send world points to the screen and back by two routes, which must agree. In a mapped point z
 * holds the depth in front of the camera, and that is what makes the way back possible. The last
 * test needs no view and narrows the candidates step by step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Screen.h"

namespace platform::testing {
namespace {

// One tolerance covers the length of the whole difference, so for a screen point pixels and depth
// are weighed together.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_LT(Distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class CameraView : public ::testing::Test {
  protected:
    // The resolution sets the aspect that the expected values rely on, so it is fixed before a
    // camera is made.
    CameraView() { Screen::SetResolution(800, 600); }

    Camera* Make(Vector3 position, Vector3 euler, bool orthographic) {
        auto* camera = world_.Create("camera")->AddComponent<Camera>();
        camera->transform()->SetPositionAndRotation(position, Euler(euler));
        camera->SetOrthographic(orthographic);
        return camera;
    }

    TestWorld world_;
};

TEST_F(CameraView, PointsStraightAheadAndAtTheViewEdgesLandWhereTheyShould) {
    Camera* camera = Make(Vector3(0, 2, -10), Vector3(0), false);
    ASSERT_FLOAT_EQ(camera->aspect(), 800.f / 600.f);
    // 60 degrees vertically: the top edge at depth d is d * tan(30) above the axis.
    const float top = 10.f * std::tan(30.f * Mathf::Deg2Rad);
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 2, 0)), Vector3(400, 300, 10), 1e-3f,
               "centre");
    // At depth 10 the top edge is about 5.77 above the axis and the right edge 4/3 of that, about
    // 7.70, to the side. That corner is (1, 1) in the viewport.
    ExpectNear(camera->WorldToViewportPoint(Vector3(top * camera->aspect(), 2 + top, 0)),
               Vector3(1, 1, 10), 1e-5f, "top right");

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.f);
    // The orthographic size is half the view's height, so the bottom edge is 4 below the axis at y
    // = -2 whatever the depth. From z = -10 to 30 the depth is 40.
    ExpectNear(camera->WorldToViewportPoint(Vector3(0, 2 - 4, 30)), Vector3(0.5f, 0, 40), 1e-5f,
               "orthographic bottom");
    EXPECT_EQ(camera->ScreenPointToRay(Vector3(400, 300, 0)).direction, Vector3(0, 0, 1));
}

TEST_F(CameraView, WorldToScreenThenRayThroughTheScreenPointHitsTheWorldPoint) {
    struct Case {
        Vector3 position, euler;
        bool orthographic;
    };
    const Case cases[] = {
        {Vector3(0, 3, -6), Vector3(15, 0, 0), false},
        {Vector3(5, 1, 2), Vector3(-20, 30, 10), false},
        {Vector3(0, 3, -6), Vector3(15, 0, 0), true},
        {Vector3(-4, 8, 0), Vector3(60, -45, 0), true},
    };
    const Vector3 points[] = {Vector3(0, 0, 10), Vector3(2, -1, 25), Vector3(-3, 4, 8)};
    for (const Case& c : cases) {
        Camera* camera = Make(c.position, c.euler, c.orthographic);
        for (Vector3 point : points) {
            Vector3 screen = camera->WorldToScreenPoint(point);
            // The tilted cameras need not have all the points in front of them, and a point nearer
            // than the near plane has no place on the screen to return from.
            if (screen.z <= camera->nearClipPlane()) continue;  // behind this camera
            std::string what = std::string(c.orthographic ? "ortho " : "persp ") +
                               std::to_string(point.x) + "," + std::to_string(point.y);
            ExpectNear(camera->ScreenToWorldPoint(screen), point, 1e-3f, what + " round trip");
            Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(Magnitude(ray.direction), 1.f, 1e-5f);
            // The dot product is the distance along the ray only because the direction has length
            // 1, which is checked just before.
            float along = Dot(point - ray.origin, ray.direction);
            EXPECT_GT(along, 0.f) << what;
            ExpectNear(ray.GetPoint(along), point, 1e-3f, what + " ray");
            // The same pixel at the near plane's depth must give the ray's origin, in both
            // projections.
            ExpectNear(camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()}),
                       ray.origin, 1e-4f, what + " ray starts on the near plane");
        }
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST(CameraMain, FirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    TestWorld world;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* untagged = world.Create("untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);

    auto tagged = [&](const std::string& name) {
        GameObject* object = world.Create(name);
        object->SetTag("MainCamera");
        return object->AddComponent<Camera>();
    };
    // The disabled and inactive cameras are made before the expected one, so they would be chosen
    // if the search ignored their state.
    Camera* disabled = tagged("disabled");
    Camera* inactive = tagged("inactive");
    Camera* first = tagged("first");
    Camera* later = tagged("later");
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);

    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), later);
    // This camera is the oldest but is tagged last. It still wins over the later one, so the time
    // of tagging has no influence.
    untagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), untagged) << "creation order decides";
}

}  // namespace
}  // namespace platform::testing
