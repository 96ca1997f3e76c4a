#pragma once

#include <string>

namespace platform {

// Facts about the phone, from the device profile.
class DeviceInfo {
  public:
    // The game's rule: a screen diagonal up to this many inches is a phone, a larger one a tablet.
    static constexpr float kPhoneMaxDiagonalInches = 6.5f;

    static std::string deviceModel();
    static std::string operatingSystem();
    // ISO 639-1 code of the phone's language; "en" when the profile gives none.
    static std::string language();
    // The profile's when it gives one, else measured from the Screen's pixels and dpi; 0 when
    // the dpi is unknown (0 or less), which makes the device a phone.
    static float screenDiagonalInches();
    static bool isPhone();
};

}  // namespace platform
