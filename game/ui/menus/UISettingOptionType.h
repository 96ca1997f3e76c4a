#pragma once

namespace Vorta {

// What a settings toggle switches.
enum class UISettingOptionType : int {
    Music = 0,
    Sound = 1,
    Notifications = 2,
    ParentalControl = 3,
};

}  // namespace Vorta
