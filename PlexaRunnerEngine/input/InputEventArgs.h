#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

// What a gesture event carries: the recogniser that reported it, read for its screen position
// (pixels from the bottom-left), its state and its movement. Key presses raise the same events
// with no record at all, so every listener must accept an empty pointer.
class InputEventArgs {
  public:
    explicit InputEventArgs(platform::GestureRecognizer* gesture) : gesture(gesture) {}

    platform::Ref<platform::GestureRecognizer> gesture;
};

using InputEventHandler = platform::Event<std::shared_ptr<InputEventArgs>>;

}  // namespace PlexaRunnerEngine
