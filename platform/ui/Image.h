#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

struct UiFields;

// A sprite drawn in its rect, tinted by the colour. The override sprite, set at run time,
// shows instead of the sprite while it is set. A filled image shows the part of it given by
// the fill amount (0..1).
class Image : public Graphic {
    PLATFORM_TYPE(Image, Graphic)

    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    // The sprite shown: the override when one is set, else the sprite.
    Sprite* overrideSprite() const {
        return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get();
    }
    void SetOverrideSprite(Sprite* sprite) { overrideSprite_ = sprite; }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // Clamped to 0..1, authored values included.
    float fillAmount() const;
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  private:
    friend struct UiFields;

    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
};

}  // namespace platform
