#pragma once

#include "app/InputScript.h"

namespace vorta_app {

// Where a run shows its frames as it plays them: the desktop window. A headless run has none;
// the run's steps are the same either way.
class FrameView {
  public:
    virtual ~FrameView() = default;

    // Takes the script events the view delivers through its own input (a mouse drag, the close
    // button); false for the others.
    virtual bool Take(const ScriptEvent& event) = 0;
    // Before each frame: the view's input reaches the game.
    virtual void BeginFrame() = 0;
    // After each frame: it is shown.
    virtual void EndFrame() = 0;
    // After the last frame, before the application's quit.
    virtual void Finish() = 0;
};

}  // namespace vorta_app
