#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameView.h"
#include "app/InputScript.h"

namespace platform {
class Engine;
}

namespace vorta_app {

// One play of the game from its cold start: the engine on the given folders, the first scene of
// the build list, the input script delivered at its times, quit and the preferences flushed at
// the end. Headless without a view; with one, the same steps, each frame also shown on it.
class GameRun {
  public:
    GameRun(RunOptions options, InputScript script, std::unique_ptr<FrameView> view = nullptr);
    ~GameRun();

    // Plays for the configured game time, until the game quits or until the awaited pop-up
    // is on top; returns the exit code: 0, or 1 when the resources yield no first scene.
    int Play();

  private:
    static std::optional<int> FirstScene();
    int NoFirstScene(const std::string& why) const;
    bool AwaitedPopUpOnTop() const;
    void DeliverDueEvents();

    RunOptions options_;
    InputScript script_;
    size_t nextEvent_ = 0;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<FrameView> view_;
};

}  // namespace vorta_app
