#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/data/StoreDataController.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/MissionManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDWinConditionsController.h"
#include "game/ui/menus/UIStoreController.h"
#include "game/ui/menus/UIStoreItem.h"
#include "platform/core/Resources.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace platform;

// A menu-sized interface: one canvas, 20 panels of 50 images each, all ray targets.
void BuildMenu() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    for (int p = 0; p < 20; ++p) {
        GameObject* panel = GameObject::Create("Panel");
        panel->transform()->SetParent(root->transform(), false);
        panel->AddComponent<Image>()->rectTransform()->SetSizeDelta(Vector2(1080, 1920));
        for (int i = 0; i < 50; ++i) {
            GameObject* icon = GameObject::Create("Icon");
            icon->transform()->SetParent(panel->transform(), false);
            auto* rect = icon->AddComponent<Image>()->rectTransform();
            rect->SetAnchoredPosition(
                Vector2(float(i % 10) * 100 - 450, float(i / 10) * 100 - 200));
        }
    }
}

// The UI hit test under one touch, over 1,020 graphics.
void BM_RaycastAllOver1000Graphics(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    BuildMenu();
    EventSystem* events = EventSystem::current();
    for (auto _ : state) benchmark::DoNotOptimize(events->RaycastAll(Vector2(540, 960)));
}
BENCHMARK(BM_RaycastAllOver1000Graphics);

// One event of a finger held still on that interface.
void BM_HeldPointerOver1000Graphics(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    BuildMenu();
    EventSystem* events = EventSystem::current();
    events->ProcessPointer(0, TouchPhase::Began, Vector2(540, 960));
    for (auto _ : state) events->ProcessPointer(0, TouchPhase::Stationary, Vector2(540, 960));
}
BENCHMARK(BM_HeldPointerOver1000Graphics);

}  // namespace

namespace {

using namespace platform;

template <class T>
T* AddDataController(GameObject* manager, PlexaRunnerEngine::DataControllerType kind) {
    GameObject* holder = GameObject::Create("Controller");
    holder->transform()->SetParent(manager->transform(), false);
    T* controller = holder->AddComponent<T>();
    controller->ControllerType = static_cast<int>(kind);
    return controller;
}

// The store window's forced initialisation over the packaged catalogue, as after every
// purchase: its counters, its eight categories and their thirty tiles. Argument 0 leaves the
// texts in the device's language, 1 in a language the settings chose.
void BM_StoreWindowForcedInitialisation(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine({.resources = VORTA_RESOURCES});
    GameObject* data = GameObject::Create("DataManager");
    data->AddComponent<PlexaRunnerEngine::DataManager>();
    AddDataController<PlexaRunnerEngine::PlayerDataController>(
        data, PlexaRunnerEngine::DataControllerType::Player)
        ->PlayerPrefName = "player";
    AddDataController<PlexaRunnerEngine::StoreDataController>(
        data, PlexaRunnerEngine::DataControllerType::Store);
    Vorta::VortaGameManager::Instance();
    if (auto* characters = Vorta::VortaCharacterManager::Instance()) characters->Init(false);
    if (auto* players = Vorta::VortaPlayerManager::Instance()) players->Init(false);
    if (auto* store = Vorta::VortaStoreManager::Instance()) store->Init(false);
    if (auto* languages = Vorta::VortaLanguageManager::Instance()) {
        languages->Init(true);
        if (state.range(0) == 1) languages->ApplyNewLanguage(Vorta::Language::En, true);
    }
    GameObject* window = Object::Instantiate(Resources::LoadTemplate("UI/PopUps/UI_Store"));
    auto* store = window ? window->GetComponent<Vorta::UIStoreController>() : nullptr;
    if (!store || window->GetComponentsInChildren<Vorta::UIStoreItem>(true).size() != 30) {
        state.SkipWithError("store window not built");
        return;
    }
    for (auto _ : state) store->Init(true);
}
BENCHMARK(BM_StoreWindowForcedInitialisation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

using namespace platform;

constexpr float kFloorLength = 2000.f;
constexpr const char* kBenchLevel = "LVL_BENCH";

// A level of 2,000 m and 300 coins, whose packaged metres and coins trackers the run feeds.
void LoadTwoObjectiveLevel() {
    Vorta::VortaGameManager* game = Vorta::VortaGameManager::Instance();
    GameObject* holder = GameObject::Create("MissionManager");
    auto* factory = holder->AddComponent<Vorta::MissionControllerFactory>();
    for (auto [type, path] :
         {std::pair{Vorta::VortaWinConditionType::Meters, "Missions/MetersMission"},
          {Vorta::VortaWinConditionType::Coins, "Missions/CoinsMission"}})
        factory->MissionControllersData.push_back(
            {type, Resources::LoadTemplate(path)->GetComponent<Vorta::MissionController>()});
    auto* missions = holder->AddComponent<Vorta::MissionManager>();
    missions->MissionControllerFactory = factory;
    auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
    for (auto [type, quantity] : {std::pair{1, 2000}, {3, 300}}) {
        auto condition = std::make_shared<PlexaRunnerEngine::WinConditionData>();
        condition->Type = type;
        condition->Quantity = quantity;
        level->Setting->WinConditions->push_back(condition);
    }
    auto list = std::make_shared<PlexaRunnerEngine::LevelListData>();
    list->Levels.Set(kBenchLevel, level);
    game->LevelManager()->SetLevelList(list);
    missions->Init(false);
    missions->LoadMissions(kBenchLevel);
}

// The HUD's objective list built for that level; null when it holds not both widgets.
Vorta::UIHUDWinConditionsController* FollowTheObjectives(Vorta::UIHUDGameplay* hud) {
    Vorta::UIHUDWinConditionsController* objectives =
        hud ? hud->WinConditionsController.Get() : nullptr;
    if (!objectives) return nullptr;
    objectives->LevelId = kBenchLevel;
    objectives->Init(true);
    return objectives->GetWinConditions().size() == 2 ? objectives : nullptr;
}

// The packaged hero running along one long floor, with or without the run's HUD.
GameObject* StartRun() {
    LoadTwoObjectiveLevel();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({7.5f, -0.5f, kFloorLength / 2.f});
    floor->AddComponent<BoxCollider>()->SetSize({9.f, 1.f, kFloorLength});
    floor->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>()->ObjectType =
        int(PlexaRunnerEngine::ModuleObjectType::Floor);
    GameObject* hero = Object::Instantiate(Resources::LoadTemplate("Hero/Hero"));
    auto* controller = hero->GetComponent<Vorta::VortaPlayerController>();
    controller->Init(false);
    controller->ChangeState(Vorta::VortaPlayerStateEnum::Run);
    if (auto* players = Vorta::VortaPlayerManager::Instance())
        players->SetPlayerController(controller);
    Application::SetTargetFrameRate(40);
    return hero;
}

void RunFrames(benchmark::State& state, Engine& engine, GameObject* hero) {
    const float start = hero->transform()->position().z;
    for (auto _ : state) {
        const Vector3 at = hero->transform()->position();
        if (at.z > kFloorLength - 100.f) hero->transform()->SetPosition({at.x, at.y, 5.f});
        engine.StepFrames(1);
    }
    if (hero->transform()->position().z == start) state.SkipWithError("the hero did not run");
}

// A frame of the run without the HUD, to be taken off the frame below.
void BM_RunFrameWithoutHud(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    RunFrames(state, engine, StartRun());
}
BENCHMARK(BM_RunFrameWithoutHud)
    ->Iterations(2400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The three boosters in use, whose icons the HUD fades in, one after the other, once it shows
// the device.
void UseThreeBoosters(GameObject* hero) {
    if (auto* controller = hero->GetComponent<Vorta::VortaPlayerController>())
        controller->ActiveBoosters = {"Shield", "ShiftCharge", "CoinMagnet"};
}

// The same frame with the packaged HUD and every one of its widgets live: counters, hit
// points, the device gauge with its effects and options, the team, the skill button, the
// item badge, the power gauge, the three booster icons and the objective list following the
// metres and coins trackers.
void BM_RunFrameWithEveryHudWidgetLive(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    GameObject* hero = StartRun();
    UseThreeBoosters(hero);
    Vorta::UIHUDGameplay* hud = Vorta::HUDInstancer::InstantiateHUD();
    if (!hud || !hud->ShiftcoreController || !hud->SkillController) {
        state.SkipWithError("HUD not built");
        return;
    }
    hud->Init(true);
    if (!FollowTheObjectives(hud)) {
        state.SkipWithError("objectives not built");
        return;
    }
    hud->HideShiftcore(false, true, false);
    hud->SkillController->Show();
    for (auto* widget : hud->gameObject()->GetComponentsInChildren<Transform>(true))
        widget->gameObject()->SetActive(true);
    RunFrames(state, engine, hero);
}
BENCHMARK(BM_RunFrameWithEveryHudWidgetLive)
    ->Iterations(2400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The packaged HUD's objective list following the packaged metres tracker as it reports
// every frame of a run: one iteration is one frame's report, the tracker's count and the
// distance widget's caption.
void BM_ObjectiveListFollowingTheMetresTracker(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    LoadTwoObjectiveLevel();
    Vorta::UIHUDGameplay* hud = Vorta::HUDInstancer::InstantiateHUD();
    Vorta::UIHUDWinConditionsController* objectives = FollowTheObjectives(hud);
    if (!objectives) {
        state.SkipWithError("objectives not built");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Never the whole distance, so the widget keeps following.
        const float metres = float(++frame % 11000) * (10.f / 60.f);
        PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(metres);
    }
    PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(1500.f);
    if (objectives->GetWinConditions()[0]->WinConditionText->text() != "500")
        state.SkipWithError("the distance widget did not follow");
}
BENCHMARK(BM_ObjectiveListFollowingTheMetresTracker);

}  // namespace
