// Drawing cost next to the game's own frame cost, on the first level mid-run. Needs the window's
// build and a display (`xvfb-run -a build/release/bench/vorta_bench --benchmark_filter=Lvl0001`
// measures the software renderer).
#if VORTA_WINDOW
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/window/FrameRenderer.h"
#include "platform/window/Window.h"

namespace {

using namespace platform;

constexpr int kSplashScene = 2;
// A new player's first run, without input: past the story, the hero runs LVL_0001's first
// modules until the log at 80 m, at about 16 s.
constexpr double kRunningAt = 12.0;

// The game on the packaged resources, from its cold start to the hero running.
class RunningGame {
  public:
    RunningGame() {
        Log::SetEchoEnabled(false);
        std::string folder = (std::filesystem::temp_directory_path() / "vorta-bench-XXXXXX");
        dataFolder_ = ::mkdtemp(folder.data());
        engine_ = std::make_unique<Engine>(Engine::Options{VORTA_RESOURCES, dataFolder_});
        SceneManager::LoadScene(kSplashScene);
        engine_->StepSeconds(kRunningAt);
    }
    ~RunningGame() {
        engine_.reset();
        std::filesystem::remove_all(dataFolder_);
    }
    Engine& engine() { return *engine_; }

  private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<Engine> engine_;
};

// One frame drawn at the default window size, finished (a software renderer works when asked
// to finish, not when asked to draw). The game does not step: every frame draws the same scene.
void BM_DrawFrameOfLvl0001At540x960(benchmark::State& state) {
    std::string error;
    auto window = Window::Open("vorta bench", 540, 960, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunningGame game;
    FrameRenderer renderer;
    for (auto _ : state) {
        renderer.Draw(540, 960);
        glFinish();
    }
}
BENCHMARK(BM_DrawFrameOfLvl0001At540x960)->Unit(benchmark::kMillisecond);

// The game's own frame on the same run, drawing nothing: two seconds of play, frame by frame.
void BM_GameFrameOfLvl0001(benchmark::State& state) {
    RunningGame game;
    for (auto _ : state) game.engine().Step();
}
BENCHMARK(BM_GameFrameOfLvl0001)->Iterations(80)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
