/*
 * Builds one gameplay scene in the constructor and then drives it by stepping the world's frames
 * and writing the hero's z by hand. Run alternates a frame with a move, and PlacedUntil calls Run
 * in short slices, looking at the generator's active modules after each. Generator must come
 * before PlacedUntil, which reads the generator without a check, while ActiveIds copes without
 * one. Level announcements arrive through a static event and gather in a list for as long as the
 * scene lives.
 */
#include "game/track/TrackScene.h"

#include <set>

#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/LevelsDataController.h"
#include "PlexaRunnerEngine/data/ModuleObjectsDataController.h"
#include "PlexaRunnerEngine/data/ModulesDataController.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"
#include "platform/physics/CharacterController.h"

namespace Vorta::testing {

using PlexaRunnerEngine::DataControllerType;

namespace {

// Gives the controller a child object of its own under the parent and tags it with its kind,
// stored as a plain int.
template <class T>
T* AddController(platform::testing::TestWorld& world, platform::GameObject* parent,
                 DataControllerType kind) {
    T* controller = world.Create("Controller", parent)->AddComponent<T>();
    controller->ControllerType = static_cast<int>(kind);
    return controller;
}

}  // namespace

TrackScene::TrackScene(std::filesystem::path resources) : world(std::move(resources)) {
    data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
    platform::GameObject* root = data->gameObject();
    AddController<PlexaRunnerEngine::LevelsDataController>(world, root, DataControllerType::Levels);
    AddController<PlexaRunnerEngine::ModulesDataController>(world, root,
                                                            DataControllerType::Modules);
    AddController<PlexaRunnerEngine::ModuleObjectsDataController>(
        world, root, DataControllerType::ModuleObjects);
    AddController<PlexaRunnerEngine::PlayerDataController>(world, root, DataControllerType::Player)
        ->PlayerPrefName = "player";
    cache = world.Create("InstantiateManager")
                ->AddComponent<PlexaRunnerEngine::RunnerInstantiateManager>();
    checker = world.Create("PerformanceChecker")
                  ->AddComponent<PlexaRunnerEngine::RunnerPerformanceChecker>();
    checker->Init();
    platform::GameObject* body = world.Create("Hero");
    // The x and y set here stay with the hero, since MoveHeroTo changes z alone.
    body->transform()->SetPosition({7.5f, 1.f, 0.f});
    body->AddComponent<platform::CharacterController>();
    hero = body->AddComponent<PlexaRunnerEngine::PlayerController>();
    // Called for its effect; the returned manager is not kept.
    VortaLevelManager::Instance();
    token = PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Subscribe(
        [this](std::shared_ptr<PlexaRunnerEngine::LevelData> level) {
            announced.push_back(level);
        });
}

// The event is static and outlives the scene. Its callback holds `this`, so it has to go before
// the announcement list is destroyed.
TrackScene::~TrackScene() {
    PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Unsubscribe(token);
}

VortaModuleGenerator* TrackScene::Generator(bool preload) {
    platform::GameObject* holder = world.Create("ModuleGenerator");
    // The holder stays inactive while the fields are set, so the generator first becomes active
    // with these settings in place.
    holder->SetActive(false);
    generator = holder->AddComponent<VortaModuleGenerator>();
    generator->ShowGUIButtons = false;
    generator->PreloadAllEnvironmentMOs = preload;
    generator->OffsetToAutoGenerate = 10.f;
    holder->SetActive(true);
    generator->Init(true);
    return generator;
}

void TrackScene::MoveHeroTo(float z) {
    platform::Vector3 at = hero->transform()->position();
    at.z = z;
    hero->transform()->SetPosition(at);
}

// Gives null when the record has no prefab. One frame is stepped before the module is returned.
PlexaRunnerEngine::Module* TrackScene::Lay(PlexaRunnerEngine::ModuleData& record, float x) {
    PlexaRunnerEngine::Module* prefab = record.Prefab();
    if (!prefab) return nullptr;
    // Set on the prefab before copying, so the copy starts with it off; the prefab keeps the
    // change afterwards.
    prefab->LoadWithCoroutine = false;
    PlexaRunnerEngine::Module* module = platform::Object::Instantiate(prefab);
    module->transform()->SetPosition({x, 0.f, 0.f});
    module->gameObject()->SetActive(true);
    world.StepFrames(1);
    return module;
}

float TrackScene::HeroZ() const {
    return hero->transform()->position().z;
}

// The clock is checked before each frame, so a run can overshoot by part of a frame. The move
// follows the step, so what runs inside a frame sees the position left by the previous one.
void TrackScene::Run(float speed, double seconds) {
    const double end = platform::Time::time() + seconds;
    while (platform::Time::time() < end) {
        world.StepFrames(1);
        MoveHeroTo(HeroZ() + speed * platform::Time::deltaTime());
    }
}

// Instance ids keep a module that stays active over several polls from being listed twice. On
// time-out the list comes back without `last` at its end.
std::vector<TrackScene::Placed> TrackScene::PlacedUntil(const std::string& last) {
    std::vector<Placed> placed;
    std::set<int> seen;
    const double end = platform::Time::time() + 60.0;
    while ((placed.empty() || placed.back().id != last) && platform::Time::time() < end) {
        // About 1.25 m between polls: 25 m/s for 0.05 s.
        Run(25.f, 0.05);
        for (const auto& module : *generator->ActiveModules)
            if (module && seen.insert(module->GetInstanceID()).second)
                placed.push_back({module->Data->Id, module->transform()->position()});
    }
    return placed;
}

// An empty slot, or a module without data, still adds an entry, so positions match those in
// ActiveModules.
std::vector<std::string> TrackScene::ActiveIds() const {
    std::vector<std::string> ids;
    if (!generator || !generator->ActiveModules) return ids;
    for (const auto& module : *generator->ActiveModules)
        ids.push_back(module && module->Data ? module->Data->Id : std::string());
    return ids;
}

}  // namespace Vorta::testing
