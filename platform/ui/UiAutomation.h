#pragma once

#include <string>

namespace platform {

// Drives the UI the way a finger would, for the headless executable's scripted "click NAME"
// and for tests.
class UiAutomation {
  public:
    // The pointer id of automated presses; no finger uses it.
    static constexpr int kPointerId = -100;

    // Finds the first active, enabled, interactable Button with a rect transform whose object
    // is named `name`, and presses and releases at the centre of its rect through the UI hit
    // test, so a button covered by another element is not clicked (the element on top gets
    // the press). Empty when the button itself was clicked, else why not: no button of the
    // name, what keeps the first active one of the name (else the first inactive one) from
    // taking clicks, or what took the click instead.
    static std::string TryClickButtonNamed(const std::string& name);
    // The same, with the reason in the log; true when the button was clicked.
    static bool ClickButtonNamed(const std::string& name);
};

}  // namespace platform
