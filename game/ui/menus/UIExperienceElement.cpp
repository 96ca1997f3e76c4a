/*
 * Copies the name, value and picture prepared on the row into its widgets during initialisation,
 * so all three must be set before the row is initialised.
 */
#include "game/ui/menus/UIExperienceElement.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIExperienceElement, "Vorta.UIExperienceElement") {
    using Vorta::UIExperienceElement;
    type.Field("ElementName", &UIExperienceElement::ElementName);
    type.Field("ElementValue", &UIExperienceElement::ElementValue);
    type.Field("ElementImage", &UIExperienceElement::ElementImage);
}

namespace Vorta {

void UIExperienceElement::InitControllers(bool /*forceLoad*/) {
    if (ElementName) ElementName->SetText(ElementNameText);
    if (ElementValue) ElementValue->SetText(ElementValueText);
    // An unset sprite keeps the picture the image already has, whereas an unset text is written as
    // an empty string.
    if (ElementImage && ElementValueSprite) ElementImage->SetSprite(ElementValueSprite.Get());
}

}  // namespace Vorta
