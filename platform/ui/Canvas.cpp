/*
 * Keeps a root canvas's rect matched to the screen and answers which canvas is the root, what
 * scale applies and whether it is drawn. FitToScreen does the fitting; OnEnable, SetScaleFactor
 * and ForceUpdateCanvases lead to it. Nested canvases are skipped there and take their scale from
 * the root, which asks an enabled CanvasScaler before using its own stored factor.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/math/Rotation.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {

[[maybe_unused]] const bool renderModeRegistered =
    RegisterEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}});

// Driven values are compared loosely: a world position read back through the matrices is
// not bit-exact, and rewriting it every frame would mark the whole tree changed.
bool Near(Vector3 a, Vector3 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-3f)));
}

}  // namespace

template <>
void UiFields::Describe(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode_);
    type.Field("worldCamera", &Canvas::worldCamera_);
    type.Field("sortingOrder", &Canvas::sortingOrder_);
    type.Field("planeDistance", &Canvas::planeDistance_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Canvas, "Canvas") {
    platform::UiFields::Describe(type);
}

namespace platform {

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    const auto* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->isActiveAndEnabled())
        return scaler->ScaleFactorFor(Vector2(float(Screen::width()), float(Screen::height())));
    return scaleFactor_;
}

// A factor of zero or less is ignored, because FitToScreen divides the screen size by it. The
// stored value has no effect while an enabled CanvasScaler is present.
void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0.f) return;
    scaleFactor_ = factor;
    if (isActiveAndEnabled()) FitToScreen();
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

// Climbs to the top and keeps the last enabled canvas found, so a disabled one in between does not
// end the search. With none above, the canvas returns itself, even if disabled.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* canvas : t->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) root = canvas;
    return const_cast<Canvas*>(root);
}

bool Canvas::rendersAsOverlay() const {
    return renderMode_ == RenderMode::ScreenSpaceOverlay || !worldCamera_;
}

bool Canvas::IsRendered() const {
    return rendersAsOverlay() || worldCamera_->isActiveAndEnabled();
}

void Canvas::Awake() {
    gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    FitToScreen();
}

void Canvas::ForceUpdateCanvases() {
    if (!Engine::TryCurrent()) return;
    for (Canvas* canvas : World::Current().FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled()) canvas->FitToScreen();
}

// The engine drives a root canvas's rect transform: centred on the screen, unrotated, scaled
// by the scale factor, and as large as the screen in canvas units.
void Canvas::FitToScreen() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || !isRootCanvas()) return;
    const float scale = scaleFactor();
    const Vector2 screen{float(Screen::width()), float(Screen::height())};
    if (rect->anchorMin() != Vector2(0.f)) rect->SetAnchorMin(Vector2(0.f));
    if (rect->anchorMax() != Vector2(0.f)) rect->SetAnchorMax(Vector2(0.f));
    if (rect->pivot() != Vector2(0.5f)) rect->SetPivot(Vector2(0.5f));
    // A 1080 by 1920 screen at scale 2 gives a rect of 540 by 960 units, centred at (540, 960).
    if (rect->sizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
    // The local scale is relative to the parent, so the parent's is divided out: under a parent
    // scaled 0.5, a factor of 2 needs a local scale of 4.
    const Vector3 parentScale = rect->parent() ? rect->parent()->lossyScale() : Vector3(1.f);
    if (!Near(rect->lossyScale(), Vector3(scale)))
        rect->SetLocalScale(Vector3(scale) / parentScale);
    // q and -q are the same rotation, hence the absolute value; the limit tolerates about half a
    // degree.
    if (std::abs(glm::dot(rect->rotation(), Identity)) < 0.99999f) rect->SetRotation(Identity);
    // Position goes last, so it corrects any shift left by the earlier writes.
    if (!Near(rect->position(), Vector3(screen * 0.5f, 0.f)))
        rect->SetPosition(Vector3(screen * 0.5f, 0.f));
}

}  // namespace platform
