#pragma once

#include "platform/text/LocalizedTextComponent.h"

namespace Vorta {

// A UI text showing its key in the game's language, refreshed when enabled and at every
// language switch. A key without text leaves what the text shows; upper case applies after
// the lookup.
class VortaLocalizedText : public platform::LocalizedTextComponent {
    PLATFORM_TYPE(VortaLocalizedText, platform::LocalizedTextComponent)

  public:
    bool ApplySpacedText = true;

    void OnEnable() override;
    void OnChangeLanguage() override;

  protected:
    // The UI text, taken from this object when none is set; null when there is none.
    platform::Text* FindText();
};

}  // namespace Vorta
