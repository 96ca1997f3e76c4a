#pragma once

namespace platform {

// How the phone reaches the internet, with the engine's names and numbers.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The phone's network state, as the device profile says.
class Reachability {
  public:
    static NetworkReachability internetReachability();
};

}  // namespace platform
