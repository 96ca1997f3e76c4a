/*
 * Reads grants from the device, and settles each request later from the profile's answers, storing
 * a grant before it tells the caller.
 */
#include "platform/device/Permissions.h"

#include "platform/device/DeviceSystem.h"

namespace platform {

bool Permissions::HasUserAuthorizedPermission(const std::string& permission) {
    auto* device = DeviceSystem::Current();
    return device && device->IsPermissionGranted(permission);
}

void Permissions::RequestUserPermission(const std::string& permission, Callback callback) {
    auto* device = DeviceSystem::Require("Permissions");
    if (!device) return;
    device->RecordPermissionRequest(permission);
    // The grant is read when the answer is due, so an earlier request granted in the meantime
    // counts.
    device->Later([device, permission, callback = std::move(callback)] {
        // A permission already granted is not asked again: the dialog does not show.
        bool granted = device->IsPermissionGranted(permission);
        if (!granted) {
            const auto& answers = device->profile().permissionAnswers;
            auto it = answers.find(permission);
            // A permission the profile does not list is granted; only an entry of false refuses
            // it.
            granted = it == answers.end() || it->second;
        }
        if (granted) device->GrantPermission(permission);
        if (callback) callback(permission, granted);
    });
}

}  // namespace platform
