#pragma once

#include <string>

#include "app/InputScript.h"

namespace vorta_app {

// Delivers one scripted input event as a player's hand would: swipes, drags and taps as touches
// through the gesture recognisers, keys as key presses, clicks through the UI hit test.
class ScriptedInput {
  public:
    static void Deliver(const ScriptEvent& event);

  private:
    static void PressKey(const std::string& name);
    static void Click(const ScriptEvent& event);
};

}  // namespace vorta_app
