#pragma once

#include "game/services/Language.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// One language button of the language pop-up: its background and tick show whether it is the
// chosen one. A missing image or tick is skipped.
class UILanguageElementController : public UIWindowController {
    PLATFORM_TYPE(UILanguageElementController, UIWindowController)

  public:
    Vorta::Language Language = Vorta::Language::Default;
    platform::Ref<platform::Image> BGImage;
    platform::Ref<platform::RectTransform> Checker;
    platform::Ref<platform::Sprite> SelectedSprite;
    platform::Ref<platform::Sprite> DeSelectedSprite;

    virtual void Select();
    virtual void Deselect();

  private:
    void Show(platform::Sprite* background, bool ticked);
};

}  // namespace Vorta
