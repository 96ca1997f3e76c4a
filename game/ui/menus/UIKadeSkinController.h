#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UIKadeSkinAvatar;

// One hero skin in the skin list, shown by its avatar. Choosing it changes nothing: no skin is
// applied or bought here.
class UIKadeSkinController : public UIBaseController {
    PLATFORM_TYPE(UIKadeSkinController, UIBaseController)

  public:
    std::string SkinId;
    platform::Ref<UIKadeSkinAvatar> Avatar;

    void InitControllers(bool forceLoad) override;
    void SelectSkin() {}
    virtual void ChangePlayerSkin(std::string /*skinId*/) {}
};

}  // namespace Vorta
