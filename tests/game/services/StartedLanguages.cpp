/*
 * Puts the device profile and a fresh settings object in place before it initialises the shared
 * language manager, so that Init finds both.
 */
#include "game/services/StartedLanguages.h"

#include <memory>

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameSettings.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/device/DeviceSystem.h"

namespace Vorta::testing {

VortaLanguageManager* StartLanguages(int storedLanguage, const std::string& device) {
    platform::DeviceSystem::Current()->SetProfile({.language = device});
    auto settings = std::make_shared<VortaGameSettings>();
    // Only the language is set; the other settings keep their defaults.
    settings->CurrentLanguage = storedLanguage;
    VortaGameManager::Instance()->SetSettings(settings);
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    languages->Init(true);
    return languages;
}

}  // namespace Vorta::testing
