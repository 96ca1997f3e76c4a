#include <benchmark/benchmark.h>

#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/data/StoreDataController.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/menus/UIStoreController.h"
#include "game/ui/menus/UIStoreItem.h"
#include "platform/core/Resources.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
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
