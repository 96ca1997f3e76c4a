/*
 * Converts points between world, viewport and screen space, reading the transform and the screen
 * size at each call. The screen conversions go through the viewport ones, which share
 * HalfExtentsAt, so both directions agree on the size of the view at a given depth.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Screen.h"

namespace platform {

void DescribeFields(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView_);
    type.Field("nearClipPlane", &Camera::nearClipPlane_);
    type.Field("farClipPlane", &Camera::farClipPlane_);
    type.Field("orthographic", &Camera::orthographic_);
    type.Field("orthographicSize", &Camera::orthographicSize_);
    type.Field("backgroundColor", &Camera::backgroundColor_);
}

PLATFORM_REGISTER(Camera, "Camera") {
    DescribeFields(type);
}

// Searches anew at each call and keeps no result, so a caller needing it often may want to hold on
// to it.
Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::aspect() const {
    Vector2 size = ScreenSize();
    return size.x / size.y;
}

Vector2 Camera::ScreenSize() const {
    return {float(Screen::width()), float(Screen::height())};
}

Vector2 Camera::HalfExtentsAt(float depth) const {
    // In perspective the view grows with depth: 60 degrees at depth 10 gives 10 * tan(30°), about
    // 5.77. An orthographic view has the same size at every depth.
    float halfHeight =
        orthographic_ ? orthographicSize_ : depth * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform* t = transform();
    // Undoing the position and then the rotation gives camera space, where z is the depth along
    // forward.
    Vector3 local = Inverse(t->rotation()) * (position - t->position());
    Vector2 half = HalfExtentsAt(local.z);
    // Guards the divisions below against a view of no size. A point behind a perspective camera
    // passes, with negative extents that mirror it, so callers should check the sign of z.
    if (half.x == 0.f || half.y == 0.f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform* t = transform();
    // The depth in z picks the slice of the view; at z = 0 a perspective view shrinks to the
    // camera's position.
    Vector2 half = HalfExtentsAt(position.z);
    Vector3 local{(position.x - 0.5f) * 2.f * half.x, (position.y - 0.5f) * 2.f * half.y,
                  position.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    Vector3 viewport = WorldToViewportPoint(position);
    Vector2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    Vector2 size = ScreenSize();
    return ViewportToWorldPoint({position.x / size.x, position.y / size.y, position.z});
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    Vector3 origin = ScreenToWorldPoint({position.x, position.y, nearClipPlane_});
    // Perspective rays fan out from the camera's position through the near-plane point, so the
    // near distance must not be zero; orthographic rays all run parallel to forward.
    Vector3 direction = orthographic_ ? transform()->forward() : origin - transform()->position();
    return Ray(origin, direction);
}

}  // namespace platform
