#pragma once

#include <string>

#include "game/services/VortaLocalizedText.h"

namespace Vorta {

// A localised text with a built-in fallback per device language, shown as written (no
// spacing, font or upper case) when the tables have no text for the key.
class VortaForcedLocalizedText : public VortaLocalizedText {
    PLATFORM_TYPE(VortaForcedLocalizedText, VortaLocalizedText)

  public:
    std::string EN_TEXT;
    std::string PT_TEXT;
    std::string ES_TEXT;
    std::string FR_TEXT;
    std::string IT_TEXT;
    std::string JA_TEXT;
    std::string RU_TEXT;
    std::string TR_TEXT;
    std::string KO_TEXT;

    void OnChangeLanguage() override;
    // The fallback for the phone's own language code; English for any language without one.
    virtual std::string GetAlternativeText(const std::string& deviceLanguage);
};

}  // namespace Vorta
