#pragma once

#include <string>

#include "game/services/VortaLocalizedText.h"

namespace Vorta {

// A localised text that takes a second key, for good, once the next level to play is the one
// that needs it.
class VortaVariableLocalizedText : public VortaLocalizedText {
    PLATFORM_TYPE(VortaVariableLocalizedText, VortaLocalizedText)

  public:
    static constexpr const char* kAlternativeLevelId = "LVL_0120";

    std::string AlternaticeLocalizedKey;

    void OnChangeLanguage() override;
    virtual void CheckAlternativeKey();
};

}  // namespace Vorta
