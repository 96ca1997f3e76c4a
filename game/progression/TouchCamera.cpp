/*
 * Moves a camera towards a target point, idealPos, that drags and move requests shift. OnDrag only
 * gathers movement; Update applies it to the target, moves the transform and then pins the fixed
 * axes, and LateUpdate limits the target for the next frame. The horizontal limits come from
 * CalculateMapBounds, which has to run again whenever the view or the map size changes.
 */
#include "game/progression/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "game/progression/MapBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::TouchCamera, "Vorta.TouchCamera") {
    using Vorta::TouchCamera;
    type.Field("sensitivity", &TouchCamera::sensitivity);
    type.Field("smoothSpeed", &TouchCamera::smoothSpeed);
    type.Field("disableXMove", &TouchCamera::disableXMove);
    type.Field("disableYMove", &TouchCamera::disableYMove);
    type.Field("mapWidth", &TouchCamera::mapWidth);
    type.Field("mapHeight", &TouchCamera::mapHeight);
    type.Field("perspectiveDistanceToMap", &TouchCamera::perspectiveDistanceToMap);
    type.Field("cameraSize", &TouchCamera::cameraSize);
    type.Field("CameraPivot", &TouchCamera::CameraPivot);
    type.Field("enableScroll", &TouchCamera::enableScroll);
    type.Method("OnDrag", &TouchCamera::OnDrag);
    type.Method("OnTap", &TouchCamera::OnTap);
}

namespace Vorta {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// The height band the camera's ideal position is held to.
constexpr float kLowestY = 0.f;
constexpr float kHighestY = 40.f;

}  // namespace

void TouchCamera::Start() {
    cachedTransform = transform();
    _camera = GetComponent<platform::Camera>();
    const platform::Vector3 own = transform()->position();
    const float restY = CameraPivot ? CameraPivot->position().y : own.y;
    referencePosition = idealPos = {own.x, restY, own.z};
    if (!GetComponent<platform::DragGesture>()) {
        SetEnabled(false);
        return;
    }
    CalculateMapBounds();
}

void TouchCamera::Update() {
    platform::Transform* own = cachedTransform.Get();
    if (!own) return;
    // Movement is taken along the camera's own axes and subtracted: with sensitivity 1 and right
    // at (1, 0, 0), a move of (2, 0) lowers idealPos.x by 2.
    if (pendingMove_ != platform::Vector2(0.f))
        idealPos -= sensitivity * (pendingMove_.x * own->right() + pendingMove_.y * own->up());
    pendingMove_ = platform::Vector2(0.f);
    // The step is a share of the distance still left: at smoothSpeed 10 a frame of 0.02 s covers
    // 20% of it. The cap at 1 keeps a frame longer than 0.1 s from overshooting the target.
    if (smoothSpeed > 0.f)
        own->SetPosition(platform::Lerp(own->position(), idealPos,
                                        std::min(1.f, platform::Time::deltaTime() * smoothSpeed)));
    else
        own->SetPosition(idealPos);
    // Has to follow the move, which writes all three axes, including those that must stay at the
    // reference.
    ClampCameraPosition();
}

void TouchCamera::LateUpdate() {
    if (idealPos.x < minX)
        idealPos.x = minX;
    else if (idealPos.x > maxX)
        idealPos.x = maxX;
    // Only a view wider than the map (minX above maxX) gets here: it rests one unit past maxX.
    if (idealPos.x < minX) idealPos.x = minX - 1.f;
    // With minX 5 and maxX -5, a target at 0 is first raised to 5 and then set here to -4.
    if (idealPos.x > maxX) idealPos.x = maxX + 1.f;
    if (idealPos.y < kLowestY)
        idealPos.y = kLowestY - 1.f;
    else if (idealPos.y > kHighestY)
        idealPos.y = kHighestY + 1.f;
}

void TouchCamera::OnDrag(platform::DragGesture* gesture) {
    // Movement still pending is dropped too, so the camera does not jump by it once scrolling is
    // enabled again.
    if (!enableScroll || !gesture) {
        dragGesture = nullptr;
        pendingMove_ = platform::Vector2(0.f);
        return;
    }
    // What moved before the lift is still followed.
    pendingMove_ += gesture->deltaMove();
    dragGesture = gesture->state() == platform::GestureState::Ended ? nullptr : gesture;
}

void TouchCamera::OnTap(platform::TapGesture* gesture) {
    platform::GameObject* tapped = gesture ? gesture->selection() : nullptr;
    if (MapBase* base = tapped ? tapped->GetComponent<MapBase>() : nullptr) base->Select();
}

// Sets both target and transform, so there is no distance left for Update to smooth over; FlyTo
// sets the target alone and lets Update cover the way.
void TouchCamera::TeleportTo(platform::Vector3 worldPos) {
    idealPos = ConstrainToPanningPlane(worldPos);
    if (cachedTransform) cachedTransform->SetPosition(idealPos);
}

void TouchCamera::FlyTo(platform::Vector3 worldPos) {
    idealPos = ConstrainToPanningPlane(worldPos);
}

void TouchCamera::FocusOnTransform(const platform::Transform* target) {
    if (target) FlyTo(target->position());
}

// The bounds are recalculated last because they depend on the new distance and field of view. The
// target is left alone, but z, and any disabled axis, takes the new reference at the next Update.
void TouchCamera::SetNewConfig(platform::Vector3 newReferencePosition, platform::Vector3 offset,
                               float distance, float fov) {
    referencePosition = newReferencePosition + offset;
    perspectiveDistanceToMap = distance;
    if (_camera) _camera->SetFieldOfView(fov);
    CalculateMapBounds();
}

void TouchCamera::CalculateMapBounds() {
    const platform::Camera* camera = _camera.Get();
    const float aspect = camera ? camera->aspect() : 1.f;
    if (!camera || camera->orthographic()) {
        verticalExtent = cameraSize;
        horizontalExtent = cameraSize * aspect;
    } else {
        // A field of view of 60 degrees at distance 10 gives 2 * tan(30°) * 10, about 11.55.
        const float h = 2.f * std::tan(camera->fieldOfView() * 0.5f * kDegreesToRadians) *
                        perspectiveDistanceToMap;
        horizontalExtent = h;
        verticalExtent = h / aspect;
    }
    // An extent of 8 on a map 40 wide gives -12 to 12. An extent above half the width, such as 25,
    // gives 5 and -5, the reversed pair that LateUpdate has to handle.
    minX = horizontalExtent - mapWidth / 2.f;
    maxX = mapWidth / 2.f - horizontalExtent;
}

// Only the transform is corrected; idealPos keeps its own values, so this has to be repeated after
// each move.
void TouchCamera::ClampCameraPosition() {
    platform::Transform* own = cachedTransform.Get();
    if (!own) return;
    platform::Vector3 position = own->position();
    if (disableXMove) position.x = referencePosition.x;
    if (disableYMove) position.y = referencePosition.y;
    position.z = referencePosition.z;
    own->SetPosition(position);
}

platform::Vector3 TouchCamera::ConstrainToPanningPlane(platform::Vector3 point) const {
    const platform::Transform* own = cachedTransform.Get();
    if (!own) return platform::Vector3(0.f);
    // For an unrotated, unscaled camera at (0, 10, -10), the point (5, 12, 0) is (5, 2, 10)
    // locally and comes back as (5, 12, -10).
    platform::Vector3 local = own->InverseTransformPoint(point);
    local.z = 0.f;
    return own->TransformPoint(local);
}

}  // namespace Vorta
