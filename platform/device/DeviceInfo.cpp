/*
 * Reads phone facts from the current profile and derives the phone or tablet choice from the
 * screen diagonal.
 */
#include "platform/device/DeviceInfo.h"

#include <cmath>

#include "platform/device/DeviceSystem.h"
#include "platform/ui/Screen.h"

namespace platform {

std::string DeviceInfo::deviceModel() {
    return DeviceSystem::Profile().deviceModel;
}
std::string DeviceInfo::operatingSystem() {
    return DeviceSystem::Profile().operatingSystem;
}

std::string DeviceInfo::language() {
    const std::string& language = DeviceSystem::Profile().language;
    return language.empty() ? "en" : language;
}

float DeviceInfo::screenDiagonalInches() {
    // A configured value wins even when it is 0, since only an unset optional falls through to
    // measuring.
    if (auto configured = DeviceSystem::Profile().screenDiagonalInches) return *configured;
    const float dpi = Screen::dpi();
    // An unknown density (0 or less) measures nothing: no diagonal, so the phone's case.
    if (!(dpi > 0.f)) return 0.f;
    // For example, 1080 x 1920 pixels at 400 dpi give 2.7 x 4.8 inches, a diagonal of about 5.5,
    // so a phone.
    return std::hypot(float(Screen::width()) / dpi, float(Screen::height()) / dpi);
}

bool DeviceInfo::isPhone() {
    return screenDiagonalInches() <= kPhoneMaxDiagonalInches;
}

}  // namespace platform
