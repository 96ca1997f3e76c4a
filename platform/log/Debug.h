#pragma once

#include "platform/log/Log.h"

namespace platform {

// The engine's debug-build flag and its log, as the game's diagnostics facade reads them.
// The flag is off in every new engine and in the shipped game; only tests switch it on.
class Debug {
  public:
    static bool isDebugBuild();
    static void SetDebugBuild(bool debugBuild);
    // The engine's log; its switch is Log::SetEnabled.
    static Log& logger();

    // Driven by the engine only: a new engine starts as a release build.
    static void Reset();
};

}  // namespace platform
