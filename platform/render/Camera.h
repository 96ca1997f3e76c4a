#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"
#include "platform/math/Ray.h"

namespace platform {

template <class T>
class TypeBuilder;

// The view the scene is seen through. It covers the whole screen and looks along its
// transform's forward; its transform's scale plays no part. Screen points are pixels from
// the bottom-left, viewport points run 0..1 across the view, and both carry in z the depth
// in front of the camera in world units.
class Camera : public Behaviour {
    PLATFORM_TYPE(Camera, Behaviour)

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();

    bool ReceivesUpdates() const override { return false; }

    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, when orthographic.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // What the view shows where nothing is drawn: the sky.
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Width over height, from the screen.
    float aspect() const;

    // A point on the camera's own plane (depth 0) of a perspective view has no projection:
    // it reads as the view's centre.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    // From the near plane, through the screen point (z is ignored).
    Ray ScreenPointToRay(Vector3 position) const;

  private:
    friend void DescribeFields(TypeBuilder<Camera>& type);
    // Half the width and height of the view at `depth`.
    Vector2 HalfExtentsAt(float depth) const;
    Vector2 ScreenSize() const;

    float fieldOfView_ = 60.f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.f;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.f};
};

}  // namespace platform
