#pragma once

#include <string>

namespace platform {

// Drives the UI the way a finger would, for the headless executable's scripted "click NAME"
// and for tests.
class UiAutomation {
  public:
    // The pointer id of automated presses; no finger uses it.
    static constexpr int kPointerId = -100;

    // Finds the first active, enabled, interactable Button whose object is named `name`, and
    // presses and releases at the centre of its rect through the UI hit test, so a button
    // covered by another element is not clicked (the element on top gets the press). True
    // when the button itself was clicked; a line in the log says why not.
    static bool ClickButtonNamed(const std::string& name);
};

}  // namespace platform
