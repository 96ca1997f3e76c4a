/*
 * Reads the network state from the device profile on each call.
 */
#include "platform/device/Reachability.h"

#include "platform/device/DeviceSystem.h"

namespace platform {

NetworkReachability Reachability::internetReachability() {
    return DeviceSystem::Profile().reachability;
}

}  // namespace platform
