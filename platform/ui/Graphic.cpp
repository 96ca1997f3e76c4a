/*
 * Decides whether a screen point hits a drawn element and which canvas the element belongs to.
 * Both answers come from the object's transform, so Awake adds the RectTransform that the hit test
 * needs.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color_);
    type.Field("raycastTarget", &Graphic::raycastTarget_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Graphic, "Graphic") {
    platform::UiFields::Describe(type);
}

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (Canvas* canvas : t->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    // The null test on rect must precede the calls that use it: rectTransform() gives null when
    // the object's transform is of another kind, and such a graphic is never hit.
    return isActiveAndEnabled() && raycastTarget_ && rect &&
           rect->ContainsScreenPoint(screenPoint) &&
           CanvasGroup::AllGroupsAllow(rect, &CanvasGroup::blocksRaycasts);
}

void Graphic::Awake() {
    gameObject()->AddComponent<RectTransform>();
}

}  // namespace platform
