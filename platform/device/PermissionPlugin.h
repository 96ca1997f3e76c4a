#pragma once

#include <string>

namespace platform {

// One static call the game made on the permission plug-in, with its arguments as text.
struct PluginCall {
    std::string method;
    std::string argument;

    friend bool operator==(const PluginCall&, const PluginCall&) = default;
};

// The publisher's permission plug-in on the phone's Java side, reached through three static
// calls of its class. Headless every call is recorded (DeviceSystem) and answered on the next
// frame as the plug-in does: a text message to the object named kReplyObject, calling a reply
// method by name. No such object then: the reply is dropped, as a message to nobody is.
// Permission numbers the plug-in does not know read as refused.
class PermissionPlugin {
  public:
    static constexpr const char* kClassName =
        "com.qxmedia.androidpermissionsgranter.AndroidPermissionGranter";
    static constexpr const char* kReplyObject = "AndroidPermissionGranter";
    static constexpr const char* kGranted = "PERMISSION_GRANTED";
    static constexpr const char* kDenied = "PERMISSION_DENIED";
    // The plug-in's permission numbers, as the game passes them.
    static constexpr int kWriteExternalStorage = 0;

    // Whether a class of this name can be opened; only the plug-in's own exists.
    static bool HasClass(const std::string& className);

    // Replies "permissionCheckCallbackInternal": granted or denied as the phone holds it.
    static void checkPermission(int permission);
    // Shows the phone's dialog; replies "permissionRequestCallbackInternal" with its answer.
    static void grantPermission(int permission);
    // Replies "shouldShowRequestPermissionCallbackInternal": "true" once a request was refused.
    static void showPermissionRational(const std::string& permissionRational);

  private:
    // The phone's name for a plug-in permission number; empty when unknown.
    static std::string PermissionName(int permission);
    static void Reply(const std::string& method, const std::string& message);
};

}  // namespace platform
