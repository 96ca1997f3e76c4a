#pragma once

#include <optional>

#include "platform/math/MathTypes.h"

union SDL_Event;

namespace platform {

// A desktop window's events as a phone's input: the mouse button held down is one finger,
// through the same gesture recognisers as a touch; arrows and W/A/S/D are the four swipes, Space
// a tap in the middle of the screen, Escape the back key; closing the window quits.
class WindowInput {
  public:
    // A point of a window of `windowSize` (pixels from its top-left) on the game's reference
    // screen (pixels from the bottom-left), and back: the screen fills the window.
    static Vector2 ToScreen(Vector2 windowPoint, Vector2 windowSize);
    static Vector2 ToWindow(Vector2 screenPoint, Vector2 windowSize);

    void Handle(const SDL_Event& event, Vector2 windowSize);
    // After the frame's last event: the drag's latest position, once, for this frame.
    void EndOfEvents();

  private:
    void HandleKey(const SDL_Event& event);
    void Press(Vector2 position);
    void Release(Vector2 position);

    // The finger the mouse button holds down.
    std::optional<int> finger_;
    // Moves coalesce: a finger takes one event a frame.
    std::optional<Vector2> move_;
};

}  // namespace platform
