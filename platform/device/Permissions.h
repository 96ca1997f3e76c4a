#pragma once

#include <functional>
#include <string>

namespace platform {

// The phone's runtime permissions ("android.permission.READ_EXTERNAL_STORAGE"...). Headless,
// the device profile says which are granted and what the dialog answers; every request is
// recorded (DeviceSystem) and answered on the next frame.
class Permissions {
  public:
    using Callback = std::function<void(const std::string& permission, bool granted)>;

    static bool HasUserAuthorizedPermission(const std::string& permission);
    // The callback may be empty; one that captures a component should hold a Ref to it.
    static void RequestUserPermission(const std::string& permission, Callback callback = {});
};

}  // namespace platform
