/*
 * Answers permission calls, made by number, with text messages to the object named kReplyObject.
 * Each public call records itself first, then turns the number into the phone's permission name.
 * Checks and rationale queries answer through Reply; a request for a known number answers from the
 * callback it gives to Permissions. The receiver is looked up when the message is delivered, not
 * when the call is made.
 */
#include "platform/device/PermissionPlugin.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/Permissions.h"

namespace platform {

bool PermissionPlugin::HasClass(const std::string& className) {
    return className == kClassName;
}

std::string PermissionPlugin::PermissionName(int permission) {
    return permission == kWriteExternalStorage ? "android.permission.WRITE_EXTERNAL_STORAGE" : "";
}

void PermissionPlugin::checkPermission(int permission) {
    auto* device = DeviceSystem::Require("PermissionPlugin");
    if (!device) return;
    device->RecordPluginCall({"checkPermission", std::to_string(permission)});
    const std::string name = PermissionName(permission);
    // An unknown number has an empty name and is denied without asking the device: 0 is looked up,
    // 7 gives kDenied.
    const bool granted = !name.empty() && device->IsPermissionGranted(name);
    Reply("permissionCheckCallbackInternal", granted ? kGranted : kDenied);
}

void PermissionPlugin::grantPermission(int permission) {
    auto* device = DeviceSystem::Require("PermissionPlugin");
    if (!device) return;
    device->RecordPluginCall({"grantPermission", std::to_string(permission)});
    const std::string name = PermissionName(permission);
    // No dialog is requested for an unknown number, but the caller still gets its reply.
    if (name.empty()) {
        Reply("permissionRequestCallbackInternal", kDenied);
        return;
    }
    // The phone's own dialog answers a frame later; the plug-in passes its answer on.
    Permissions::RequestUserPermission(name, [](const std::string&, bool granted) {
        if (auto* target = GameObject::Find(kReplyObject))
            target->SendMessage("permissionRequestCallbackInternal",
                                std::string(granted ? kGranted : kDenied));
    });
}

void PermissionPlugin::showPermissionRational(const std::string& permissionRational) {
    auto* device = DeviceSystem::Require("PermissionPlugin");
    if (!device) return;
    device->RecordPluginCall({"showPermissionRational", permissionRational});
    const std::string name = PermissionName(kWriteExternalStorage);
    const auto& asked = device->permissionRequests();
    // Both conditions are needed: a permission never asked for gives "false", and so does one
    // granted since.
    const bool refused = !device->IsPermissionGranted(name) &&
                         std::find(asked.begin(), asked.end(), name) != asked.end();
    Reply("shouldShowRequestPermissionCallbackInternal", refused ? "true" : "false");
}

void PermissionPlugin::Reply(const std::string& method, const std::string& message) {
    auto* device = DeviceSystem::Current();
    if (!device) return;
    // The strings are copied because the caller's may be gone by the time this runs.
    device->Later([method, message] {
        if (auto* target = GameObject::Find(kReplyObject)) target->SendMessage(method, message);
    });
}

}  // namespace platform
