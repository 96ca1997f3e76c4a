#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace platform {

struct UiFields;

enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

// The root of a UI tree. A root canvas covers the screen: its rect is the screen in canvas
// units (pixels divided by the scale factor, which its CanvasScaler sets) and its world space
// is screen pixels, through a camera or not. Overlay canvases are drawn over camera ones; a
// camera canvas whose camera is missing draws as an overlay, one whose camera is off is not
// drawn. Canvases nested in another share its sorting and scale.
class Canvas : public Behaviour {
    PLATFORM_TYPE(Canvas, Behaviour)

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera that renders a ScreenSpaceCamera canvas.
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // How far in front of its camera a camera canvas stands (orders camera canvases).
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // Screen pixels per canvas unit: the CanvasScaler's when an enabled one is present.
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    // The outermost enabled canvas above this one, itself included.
    Canvas* rootCanvas() const;
    bool rendersAsOverlay() const;
    bool IsRendered() const;

    void Awake() override;
    void OnEnable() override;

    // Fits every root canvas to the screen now; the event system does it every frame.
    static void ForceUpdateCanvases();

  private:
    friend struct UiFields;
    void FitToScreen();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    float planeDistance_ = 100.f;
    float scaleFactor_ = 1.f;
};

}  // namespace platform
