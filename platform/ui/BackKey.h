#pragma once

namespace platform {

// The phone's hardware back key, which the engine reports as the keyboard's Escape key.
class BackKey {
  public:
    static constexpr const char* kKeyName = "escape";

    // Went down in this frame.
    static bool WentDown();
    // A press and release of the key, starting with the next frame (as a user's would).
    static void Press();
};

}  // namespace platform
