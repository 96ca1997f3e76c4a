// Every packaged level played headless by the test player who reads the track, one after
// another in one engine: the total wall time, and the slowest level's simulated frames per
// second (target: 20,000 frames a second), every frame stepped from the level's start (its
// loading included) against its wall time. The label names the slowest level. A level not
// completed is counted as unfinished and named in the label. The saved data lives in memory where
// the system has a shared-memory folder: the preferences are synced to disk at the end of every
// frame that changed them, and on a shared disk that wait measures the disk, not the game.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app/RunSummary.h"
#include "game/flow/TrackReadingPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;

constexpr int kSplashScene = 2;
// A new player who accepted the agreement is in the first level by then.
constexpr double kInTheFirstLevel = 12.0;
// Frames at the game's rate: far more than the longest level takes.
constexpr int kFrameLimit = 60 * 600;

std::vector<std::string> PackagedLevels() {
    std::ifstream file(std::string(VORTA_RESOURCES) + "/GameData/levelsdata.json");
    const auto data = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> levels;
    if (data.is_discarded()) return levels;
    for (const auto& level : data["levels"]["levels"]) levels.push_back(level["id"]);
    return levels;
}

bool RunOver() {
    const auto top = vorta_app::RunSummary::TopPopUp();
    return top == int(Vorta::VortaPopUpType::LevelCompleted) ||
           top == int(Vorta::VortaPopUpType::LevelFailed) ||
           top == int(Vorta::VortaPopUpType::Continue);
}

// Plays `level` to its end; the frames it took, loading included, or -1 when it was not
// completed.
int PlayLevel(Engine& engine, const std::string& level) {
    Vorta::VortaGameManager* game = Vorta::VortaGameManager::Instance();
    if (!game) return -1;
    Vorta::testing::TrackReadingPlayer player(*game);
    game->GoToLevel(level);
    // The last run's closing pop-up stands until the level has been loaded.
    int frames = 0;
    for (; frames < kFrameLimit && RunOver(); ++frames) engine.StepFrames(1);
    for (int played = 0; played < kFrameLimit && !RunOver(); ++played, ++frames) {
        player.Frame();
        engine.StepFrames(1);
    }
    return vorta_app::RunSummary::TopPopUp() == int(Vorta::VortaPopUpType::LevelCompleted) ? frames
                                                                                           : -1;
}

std::filesystem::path DataParent() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, error) ? memory
                                                        : std::filesystem::temp_directory_path();
}

void BM_EveryLevelPlayedByTheTestPlayer(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    std::string folder = (DataParent() / "vorta-bench-XXXXXX");
    const std::filesystem::path data = ::mkdtemp(folder.data());
    std::ofstream(data / "prefs.json")
        << R"({"float": {}, "int": {"AgreementAccepted": 1}, "string": {}})";
    const std::vector<std::string> levels = PackagedLevels();
    for (auto _ : state) {
        Engine engine({VORTA_RESOURCES, data});
        SceneManager::LoadScene(kSplashScene);
        engine.StepSeconds(kInTheFirstLevel);
        double slowest = std::numeric_limits<double>::infinity();
        std::string slowestLevel;
        std::vector<std::string> unfinished;
        for (const std::string& level : levels) {
            const auto start = std::chrono::steady_clock::now();
            const int frames = PlayLevel(engine, level);
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
            if (frames < 0) {
                unfinished.push_back(level);
                continue;
            }
            if (const double fps = double(frames) / wall.count(); fps < slowest) {
                slowest = fps;
                slowestLevel = level;
            }
        }
        std::string label = "slowest " + slowestLevel;
        for (const std::string& level : unfinished)
            label += (level == unfinished.front() ? "; unfinished " : ", ") + level;
        state.SetLabel(label);
        state.counters["levels"] = double(levels.size());
        state.counters["unfinished"] = double(unfinished.size());
        state.counters["slowest_level_fps"] = slowest;
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_EveryLevelPlayedByTheTestPlayer)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
