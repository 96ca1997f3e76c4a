// The return to the main menu, as after every run: scene 3 loaded again in menu mode, from the
// request until the main menu is open with its three pages initialised (target: 20 ms wall).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/ui/menus/UIHUDMapController.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "game/ui/menus/UIHUDTeamSectionController.h"
#include "game/ui/menus/UIStoreController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;

constexpr int kSplashScene = 2;
constexpr int kNoSection = 3;
constexpr int kNoPopUp = 36;
// A new player who accepted the agreement is in the first level by then.
constexpr double kInTheFirstLevel = 12.0;
// Far more than a load takes: a menu not open by then is a failure.
constexpr int kFrameLimit = 400;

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
    std::string folder = (std::filesystem::temp_directory_path() / "vorta-bench-XXXXXX");
    const std::filesystem::path data = ::mkdtemp(folder.data());
    std::ofstream(data / "prefs.json")
        << R"({"float": {}, "int": {"AgreementAccepted": 1}, "string": {}})";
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

}  // namespace
