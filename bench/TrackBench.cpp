/*
 * Drives a hero along an endless level and reports the track generator's cost, the number of live
 * modules and the process's memory as counters. Setup builds the data controllers, the cache, the
 * hero and the level before the generator, which is then started by level id and run by the engine
 * for a short while. After that the generator is disabled and the loop calls its Update by hand,
 * between two clock readings, ahead of each engine step.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/LevelsDataController.h"
#include "PlexaRunnerEngine/data/ModuleObjectsDataController.h"
#include "PlexaRunnerEngine/data/ModulesDataController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "game/track/VortaLevelManager.h"
#include "game/track/VortaModuleGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/physics/CharacterController.h"

namespace {

using namespace platform;
using PlexaRunnerEngine::DataControllerType;

// At 40 frames a second this is 30 / 40 = 0.75 m a frame.
constexpr float kTopSpeed = 30.f;
constexpr int kFramesPerSecond = 40;
constexpr int kMinutes = 10;

// The first two fields of statm are the total and the resident size, both in pages, so the second
// is scaled by the page size: 25,600 pages of 4,096 bytes give 100 MB. If the file cannot be read
// the result is 0.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Puts a controller on its own object under the given parent and tags it with its kind, the one
// thing that differs between the callers besides the type.
template <class T>
void AddController(GameObject* parent, DataControllerType kind) {
    GameObject* holder = GameObject::Create("Controller");
    holder->transform()->SetParent(parent->transform());
    holder->AddComponent<T>()->ControllerType = int(kind);
}

// An endless Forest level: the start module, then generic modules drawn for ever.
void AddEndlessLevel() {
    // The ids are taken by value and moved into the filter, so each region owns its list. The
    // generic region below passes 0 repetitions, the start region 1.
    auto region = [](std::vector<std::string> ids, int reps) {
        auto filter = std::make_shared<PlexaRunnerEngine::ModuleFilterData>();
        filter->FixedModulesList = std::move(ids);
        filter->Repetitions = reps;
        return filter;
    };
    auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
    level->Id = "LVL_0999";
    level->Setting->Regions = std::vector{
        region({"M_Forest_Start_0001"}, 1),
        region({"M_Forest_Generic_0101", "M_Forest_Generic_0102", "M_Forest_Generic_0103",
                "M_Forest_Generic_0104", "M_Forest_Generic_0105", "M_Forest_Generic_0106",
                "M_Forest_Generic_0107", "M_Forest_Generic_0108", "M_Forest_Generic_0122",
                "M_Forest_Generic_0125"},
               0)};
    // The level is stored under its own id, the one InitLevel is given later, so this has to run
    // before the generator starts.
    Vorta::VortaLevelManager::Instance()->LevelList()->Levels.Set(level->Id, level);
}

// The hero at top speed through ten minutes of an endless level, 40 frames a second. The
// generator's own frame is timed on the frames where the hero is short of the next mark, so
// it places and recycles nothing; live modules count what stands under the track's parent,
// modules being taken apart included.
void BM_TrackTenMinutesAtTopSpeed(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    const auto data = std::filesystem::temp_directory_path() / "vorta_track_bench";
    std::filesystem::create_directories(data);
    // The engine and the whole scene are built inside the iteration, so the reported time includes
    // setup. The counters hold the figures of interest.
    for (auto _ : state) {
        Engine engine(Engine::Options{VORTA_RESOURCES, data});
        Application::SetTargetFrameRate(kFramesPerSecond);
        GameObject* manager = GameObject::Create("DataManager");
        manager->AddComponent<PlexaRunnerEngine::DataManager>();
        AddController<PlexaRunnerEngine::LevelsDataController>(manager, DataControllerType::Levels);
        AddController<PlexaRunnerEngine::ModulesDataController>(manager,
                                                                DataControllerType::Modules);
        AddController<PlexaRunnerEngine::ModuleObjectsDataController>(
            manager, DataControllerType::ModuleObjects);
        GameObject::Create("Cache")->AddComponent<PlexaRunnerEngine::RunnerInstantiateManager>();
        GameObject::Create("Checker")
            ->AddComponent<PlexaRunnerEngine::RunnerPerformanceChecker>()
            ->Init();
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({7.5f, 1.f, 0.f});
        hero->AddComponent<CharacterController>();
        hero->AddComponent<PlexaRunnerEngine::PlayerController>();
        Vorta::VortaLevelManager::Instance()->Init(true);
        AddEndlessLevel();

        auto* generator =
            GameObject::Create("ModuleGenerator")->AddComponent<Vorta::VortaModuleGenerator>();
        generator->ShowGUIButtons = false;
        generator->PreloadAllEnvironmentMOs = false;
        generator->OffsetToAutoGenerate = 10.f;
        generator->Init(true);
        generator->InitLevel("LVL_0999");
        // The generator is still enabled here, so the loop runs its opening frames; only
        // afterwards does the benchmark take over its Update.
        engine.StepSeconds(2.1);
        // Its frame is called here, timed, instead of by the loop.
        generator->SetEnabled(false);
        GameObject* track =
            GameObject::Find(PlexaRunnerEngine::ModuleGenerator::LEVEL_MODULES_PARENT);

        std::vector<double> idleMicros;
        int liveMost = 0;
        double residentAtOneMinute = 0.0;
        // 10 * 60 * 40 = 24,000 frames, which at 0.75 m each move the hero 18,000 m.
        const int frames = kMinutes * 60 * kFramesPerSecond;
        for (int frame = 0; frame < frames; ++frame) {
            Vector3 at = hero->transform()->position();
            at.z += kTopSpeed / float(kFramesPerSecond);
            hero->transform()->SetPosition(at);
            // Decided before Update runs, so a frame is classed by the mark it started with, even
            // if Update moves that mark on.
            const bool idle = at.z <= generator->minZ;
            // Only Update stands between the two clock readings; the engine's step comes after
            // them and is not counted.
            const auto start = std::chrono::steady_clock::now();
            generator->Update();
            const auto spent = std::chrono::steady_clock::now() - start;
            if (idle)
                idleMicros.push_back(std::chrono::duration<double, std::micro>(spent).count());
            engine.Step();
            // Counted after the step, once both the generator and the rest of the engine have had
            // their frame.
            liveMost = std::max(liveMost, track->transform()->childCount());
            // Frame 2,400 closes the first minute. Set against the reading at the end, it shows
            // how far memory grew over the remaining nine.
            if (frame == 60 * kFramesPerSecond) residentAtOneMinute = ResidentMegabytes();
        }
        // Only the middle element has to be in its sorted place, so a full sort is not needed.
        // With an even count this is the upper of the two middle values: of 24 samples, index 12,
        // the 13th smallest.
        std::nth_element(idleMicros.begin(), idleMicros.begin() + long(idleMicros.size() / 2),
                         idleMicros.end());
        state.counters["idle_frame_median_us"] = idleMicros[idleMicros.size() / 2];
        state.counters["live_modules_most"] = liveMost;
        state.counters["metres"] = hero->transform()->position().z;
        state.counters["rss_mb_1min"] = residentAtOneMinute;
        state.counters["rss_mb_10min"] = ResidentMegabytes();
    }
    // By now the iteration's Engine has gone out of scope, so its data folder is no longer in use.
    std::filesystem::remove_all(data);
}
// A single iteration already covers 24,000 frames.
BENCHMARK(BM_TrackTenMinutesAtTopSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
