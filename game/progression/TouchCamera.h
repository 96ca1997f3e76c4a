#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/DragGesture.h"
#include "platform/input/TapGesture.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Camera.h"

namespace Vorta {

// Pans the map camera with drags (the map follows the finger), keeps it over the map and turns
// a tap on a level base into its selection. Drags and taps come from the recognisers on the
// camera's own object; without a drag recogniser the component switches itself off. A tap on
// anything but a base does nothing; moving on request without a camera transform goes to zero.
class TouchCamera : public platform::Behaviour {
    PLATFORM_TYPE(TouchCamera, platform::Behaviour)

  public:
    platform::Ref<platform::Transform> cachedTransform;
    platform::Ref<platform::Camera> _camera;
    // World units per centimetre of finger travel.
    float sensitivity = 1.f;
    // Follow rate towards the ideal position per second; 0 or less moves at once.
    float smoothSpeed = 10.f;
    platform::Vector3 idealPos{0.f};
    platform::Ref<platform::DragGesture> dragGesture;
    bool disableXMove = false;
    bool disableYMove = false;
    float mapWidth = 40.f;
    float mapHeight = 40.f;
    float perspectiveDistanceToMap = 10.f;
    float horizontalExtent = 0.f;
    float verticalExtent = 0.f;
    float minX = 0.f;
    float maxX = 0.f;
    float cameraSize = 0.f;
    // The rest position; its z is always kept.
    platform::Vector3 referencePosition{0.f};
    // Gives the rest height.
    platform::Ref<platform::Transform> CameraPivot;
    bool enableScroll = true;

    void Start() override;
    void Update() override;
    // Limits where the camera heads for.
    void LateUpdate() override;

    void OnDrag(platform::DragGesture* gesture);
    void OnTap(platform::TapGesture* gesture);
    void TeleportTo(platform::Vector3 worldPos);
    void FlyTo(platform::Vector3 worldPos);
    void FocusOnTransform(const platform::Transform* target);
    void SetNewConfig(platform::Vector3 newReferencePosition, platform::Vector3 offset,
                      float distance, float fov);
    void CalculateMapBounds();
    void ClampCameraPosition();
    // The point moved along the camera's view onto the camera's own plane.
    platform::Vector3 ConstrainToPanningPlane(platform::Vector3 point) const;

  private:
    // Drag movement reported since the last frame, in centimetres: the recognisers may report
    // after this component's frame step.
    platform::Vector2 pendingMove_{0.f};
};

}  // namespace Vorta
