#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameView.h"
#include "platform/math/MathTypes.h"

namespace platform {
class FrameRenderer;
class Window;
class WindowInput;
}  // namespace platform

namespace vorta_app {

// A run drawn in a desktop window: each frame pumps the window's events into the game's input,
// then draws and shows it, paced to the game's frame rate in real time unless fixed-step. Script
// drags and closes go through the window's own event queue, as a mouse and the close button
// would, so they test the window's input rather than bypass it.
class WindowRun : public FrameView {
  public:
    // Null, with the reason in `error`, when the window does not open.
    static std::unique_ptr<WindowRun> Open(const RunOptions& options, std::string& error);
    ~WindowRun() override;

    bool Take(const ScriptEvent& event) override;
    void BeginFrame() override;
    void EndFrame() override;
    void Finish() override;

  private:
    // A window event a script asked for.
    struct Pending {
        enum class Kind { Press, Move, Release, Close };
        Kind kind;
        platform::Vector2 screenPoint;
    };

    WindowRun(const RunOptions& options, std::unique_ptr<platform::Window> window,
              std::unique_ptr<platform::FrameRenderer> renderer);
    void QueueDrag(const ScriptEvent& event);
    void PushDueEvent();
    void Pump();
    void TakeScreenshot();
    void Pace();

    RunOptions options_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::FrameRenderer> renderer_;
    std::unique_ptr<platform::WindowInput> input_;
    // By the game time they are due at, then in the order asked.
    std::multimap<double, Pending> pending_;
    bool screenshotTaken_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace vorta_app
