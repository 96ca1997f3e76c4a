#pragma once

#include <string>

namespace Vorta {
class VortaLanguageManager;
}

namespace Vorta::testing {

// The game's language manager started as a mode's start does, on a phone whose language is
// `device`, with `storedLanguage` as the player's saved choice.
VortaLanguageManager* StartLanguages(int storedLanguage, const std::string& device);

}  // namespace Vorta::testing
