#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/MissionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;
using PlexaRunnerEngine::WinConditionData;

std::shared_ptr<WinConditionData> Condition(int type, int quantity) {
    auto condition = std::make_shared<WinConditionData>();
    condition->Type = type;
    condition->Quantity = quantity;
    return condition;
}

// What the level missions and the experience credits add to a frame of a 60 s run at 60 frames
// a second: the packaged hero as the one playing, the scene's manager with the packaged tracker
// templates for a level of metres, coins and kills, and per frame what a run reports to them (the
// hero's metres and a rising score every frame, a coin every tenth frame). One iteration is one
// frame's reports.
void BM_MissionsAndExperienceOfAFrame(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    GameObject* hero = Object::Instantiate(Resources::LoadTemplate("Hero/Hero"));
    auto* controller = hero->GetComponent<Vorta::VortaPlayerController>();
    controller->Init(false);
    GameObject* human = GameObject::Create("Vorta");
    human->transform()->SetParent(hero->transform(), false);
    auto* character = human->AddComponent<PlexaRunnerEngine::GameCharacter>();
    character->Id = "Vorta";
    controller->CurrentCharacter = character;

    GameObject* holder = GameObject::Create("MissionManager");
    auto* factory = holder->AddComponent<Vorta::MissionControllerFactory>();
    for (auto [type, path] :
         {std::pair{Vorta::VortaWinConditionType::Meters, "Missions/MetersMission"},
          {Vorta::VortaWinConditionType::Coins, "Missions/CoinsMission"},
          {Vorta::VortaWinConditionType::KillEnemies, "Missions/KillEnemiesMission"}})
        factory->MissionControllersData.push_back(
            {type, Resources::LoadTemplate(path)->GetComponent<Vorta::MissionController>()});
    auto* missions = holder->AddComponent<Vorta::MissionManager>();
    missions->MissionControllerFactory = factory;
    auto list = std::make_shared<PlexaRunnerEngine::LevelListData>();
    auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
    level->Setting->WinConditions = {Condition(1, 2000), Condition(3, 300), Condition(4, 50)};
    list->Levels.Set("LVL_BENCH", level);
    PlexaRunnerEngine::LevelManager::Instance()->SetLevelList(list);
    missions->Init(false);
    missions->LoadMissions("LVL_BENCH");
    Vorta::ExperienceManager::Instance()->Init(true);
    if (missions->MissionControllers.size() != 3) state.SkipWithError("trackers not built");

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const float metres = float(frame % 3600) * (10.f / 60.f);
        PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(metres);
        PlexaRunnerEngine::ScoreManager::OnScoreUpdated.Raise(float(frame) * 2.f);
        if (frame % 10 == 0)
            PlexaRunnerEngine::ScoreManager::OnCoinsUpdated.Raise(float(frame / 10));
    }
}
BENCHMARK(BM_MissionsAndExperienceOfAFrame)
    ->Iterations(3600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
