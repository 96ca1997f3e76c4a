#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// A hero skin's picture: shows its sprite on the avatar image once both are set, and keeps
// what the image shows otherwise.
class UIKadeSkinAvatar : public UIBaseController {
    PLATFORM_TYPE(UIKadeSkinAvatar, UIBaseController)

  public:
    platform::Ref<platform::Image> Avatar;
    platform::Ref<platform::Image> Background;
    platform::Ref<platform::Sprite> Sprite;

    void InitControllers(bool forceLoad) override;
    void SetSprite(platform::Sprite* sprite) { Sprite = sprite; }
};

}  // namespace Vorta
