#pragma once

#include <string>

#include "app/InputScript.h"
#include "platform/math/MathTypes.h"

namespace vorta_app {

// Delivers one scripted input event as a player's hand would: swipes and taps as touches
// through the gesture recognisers, keys as key presses, clicks through the UI hit test.
class ScriptedInput {
  public:
    static void Deliver(const ScriptEvent& event);

  private:
    static void Swipe(platform::Vector2 direction);
    static void PressKey(const std::string& name);
    static void Click(const ScriptEvent& event);
};

}  // namespace vorta_app
