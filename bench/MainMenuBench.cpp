// The return to the main menu, as after every run: scene 3 loaded again in menu mode, from the
// request until the main menu is open with its three pages initialised (target: 20 ms wall).
// And a returning player's cold start, from the engine's creation to that menu (target: 100 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/ui/menus/UIHUDMapController.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "game/ui/menus/UIHUDTeamSectionController.h"
#include "game/ui/menus/UIStoreController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/storage/Prefs.h"

namespace {

using namespace platform;

constexpr int kSplashScene = 2;
constexpr int kNoSection = 3;
constexpr int kNoPopUp = 36;
// A new player who accepted the agreement is in the first level by then.
constexpr double kInTheFirstLevel = 12.0;
// Far more than a load takes: a menu not open by then is a failure.
constexpr int kFrameLimit = 400;
// The same for a start, splash screen included.
constexpr int kStartFrameLimit = 3000;

// A data folder of its own, with the agreement accepted.
std::filesystem::path NewDataFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "vorta-bench-XXXXXX");
    const std::filesystem::path data = ::mkdtemp(folder.data());
    std::ofstream(data / "prefs.json")
        << R"({"float": {}, "int": {"AgreementAccepted": 1}, "string": {}})";
    return data;
}

// The menu window that is not `previous`, once it stands with its three pages initialised.
Vorta::UIHUDMenu* OpenMenu(int previous) {
    auto* menu = World::Current().FindObjectOfType<Vorta::UIHUDMenu>();
    if (!menu || menu->GetInstanceID() == previous || !menu->gameObject()->activeInHierarchy())
        return nullptr;
    const Vorta::UIHUDMenuController* pager = menu->MenuController.Get();
    const bool ready = pager && pager->StoreController && pager->MapController &&
                       pager->TeamSectionController && pager->StoreController->IsInitialized() &&
                       pager->MapController->IsInitialized() &&
                       pager->TeamSectionController->IsInitialized();
    return ready ? menu : nullptr;
}

void BM_SceneThreeReloadedIntoTheMainMenu(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    const std::filesystem::path data = NewDataFolder();
    {
        Engine engine({VORTA_RESOURCES, data});
        SceneManager::LoadScene(kSplashScene);
        engine.StepSeconds(kInTheFirstLevel);
        int previous = 0;
        int frames = 0;
        for (auto _ : state) {
            auto* loading = Vorta::VortaLoadingManager::Instance();
            if (!loading) {
                state.SkipWithError("no loading manager");
                break;
            }
            loading->ReloadScene(static_cast<int>(Vorta::VortaGameModeType::Menu), kNoSection,
                                 kNoPopUp, "");
            Vorta::UIHUDMenu* menu = nullptr;
            for (int frame = 0; !menu && frame < kFrameLimit; ++frame, ++frames) {
                engine.StepFrames(1);
                menu = OpenMenu(previous);
            }
            if (!menu) {
                state.SkipWithError("the main menu did not open");
                break;
            }
            previous = menu->GetInstanceID();
        }
        state.counters["frames"] =
            benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_SceneThreeReloadedIntoTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

// Saves, in `data`, a player who has finished the first level: the next start opens the menu.
bool StoreReturningPlayer(const std::filesystem::path& data) {
    Engine engine({VORTA_RESOURCES, data});
    const auto seed = Resources::LoadText("GameData/playerdata");
    auto player = seed ? Vorta::VortaPlayerData().Deserialize(*seed) : nullptr;
    if (!player) return false;
    if (!player->Levels) player->Levels.emplace();
    auto first = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
    first->Id = "LVL_0001";
    first->TimesPlayed = 1;
    player->Levels->push_back(first);
    Prefs::SetString("player", Vorta::VortaPlayerData().Serialize(player.get()));
    Prefs::Flush();
    return true;
}

void BM_ColdStartToTheMainMenu(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    const std::filesystem::path saved = NewDataFolder();
    if (!StoreReturningPlayer(saved)) state.SkipWithError("no player seed");
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = NewDataFolder();
        std::filesystem::copy_file(saved / "prefs.json", data / "prefs.json",
                                   std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        auto engine = std::make_unique<Engine>(Engine::Options{VORTA_RESOURCES, data});
        SceneManager::LoadScene(kSplashScene);
        Vorta::UIHUDMenu* menu = nullptr;
        for (int frame = 0; !menu && frame < kStartFrameLimit; ++frame, ++frames) {
            engine->StepFrames(1);
            menu = OpenMenu(0);
        }
        state.PauseTiming();
        engine.reset();
        std::filesystem::remove_all(data);
        if (!menu) {
            state.SkipWithError("the main menu did not open");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(saved);
}
BENCHMARK(BM_ColdStartToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
