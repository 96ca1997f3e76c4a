/*
 * Forwards static calls to the running engine's LocalizationSystem, which holds the texts and the
 * active language. Each call looks the system up again through Package, so no pointer outlives an
 * engine, and each has a fallback for when there is none.
 */
#include "platform/text/Localization.h"

#include <algorithm>

#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "platform/text/LocalizationSystem.h"

namespace platform {
namespace {

// Logs an error on every call made without an engine; callers must handle the null.
LocalizationSystem* Package() {
    LocalizationSystem* package = LocalizationSystem::Current();
    if (!package) Log::Error("[Localization] no engine runs");
    return package;
}

}  // namespace

bool Localization::SetLanguage(const std::string& iso) {
    auto* package = Package();
    return package && package->SetLanguage(iso);
}

std::string Localization::CurrentLanguage() {
    auto* package = Package();
    return package ? package->currentLanguage() : std::string();
}

// The key itself stands in for the text, so there is still something to show.
std::string Localization::Get(const std::string& key) {
    auto* package = Package();
    return package ? package->Get(key) : key;
}

bool Localization::HasKey(const std::string& key) {
    auto* package = Package();
    return package && package->HasKey(key);
}

Event<const std::string&>& Localization::LanguageChanged() {
    // Listeners added without an engine go to a notice that is never raised.
    static Event<const std::string&> detached;
    auto* package = Package();
    return package ? package->languageChanged() : detached;
}

// The device's code must match an available one exactly; no shorter or related code is tried.
std::string Localization::DeviceCulture() {
    auto* package = Package();
    if (!package) return std::string();
    const std::string iso = DeviceInfo::language();
    const auto& available = package->AvailableLanguages();
    return std::find(available.begin(), available.end(), iso) != available.end() ? iso
                                                                                 : std::string();
}

std::vector<std::string> Localization::AvailableLanguages() {
    auto* package = Package();
    return package ? package->AvailableLanguages() : std::vector<std::string>();
}

}  // namespace platform
