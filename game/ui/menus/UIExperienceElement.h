#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {

// One row of the experience widget: a name, a value and a picture, set by the widget and written
// into the labels and the image the first time the row is initialised. Missing labels, the image
// or an unset picture are skipped.
class UIExperienceElement : public UIBaseController {
    PLATFORM_TYPE(UIExperienceElement, UIBaseController)

  public:
    platform::Ref<platform::Text> ElementName;
    platform::Ref<platform::Text> ElementValue;
    platform::Ref<platform::Image> ElementImage;
    std::string ElementNameText;
    std::string ElementValueText;
    platform::Ref<platform::Sprite> ElementValueSprite;

    void InitControllers(bool forceLoad) override;
};

}  // namespace Vorta
