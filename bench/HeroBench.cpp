#include <benchmark/benchmark.h>

#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/input/InputManager.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace {

using namespace platform;
using PlexaRunnerEngine::ModuleObjectType;

constexpr float kTrackLength = 2400.f;

// A track object: a box with its track-object configuration and collision actions.
void AddPiece(ModuleObjectType type, Vector3 centre, Vector3 size, int layer, bool blocking) {
    GameObject* piece = GameObject::Create("piece");
    piece->SetLayer(layer);
    piece->transform()->SetPosition(centre);
    piece->AddComponent<BoxCollider>()->SetSize(size);
    auto* config = piece->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
    config->ObjectType = int(type);
    config->IsBlockingModuleObject = blocking;
    auto* object = piece->AddComponent<PlexaRunnerEngine::ModuleObject>();
    object->Config = config;
    object->CollisionConfig = piece->AddComponent<PlexaRunnerEngine::CollisionConfig>();
    object->DisableColliderOnCollide = false;
}

// The track of 2,000 colliders used below.
void BuildTrack() {
    LayerMask::SetLayerName(8, "Obstacle");
    LayerMask::SetLayerName(9, "Enemy");
    const float piece = kTrackLength / 1000.f;
    for (int i = 0; i < 1000; ++i)
        AddPiece(ModuleObjectType::Floor, {7.5f, -0.5f, (float(i) + 0.5f) * piece},
                 {9.f, 1.f, piece}, 0, false);
    for (int i = 0; i < 400; ++i)
        for (float x : {2.5f, 12.5f})
            AddPiece(ModuleObjectType::Wall, {x, 2.f, (float(i) + 0.5f) * 2.f * piece},
                     {1.f, 4.f, 2.f * piece}, 8, true);
    for (int i = 0; i < 200; ++i)
        AddPiece(ModuleObjectType::Enemy, {i % 2 ? 0.f : 15.f, 1.f, float(i) * 12.f},
                 {1.f, 2.f, 1.f}, 9, false);
}

// The same track without the hero: what the engine spends on the track objects alone, to be
// taken off the frame below to read the hero's own share.
void BM_TrackFrameWithoutHero(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    BuildTrack();
    Application::SetTargetFrameRate(40);
    for (auto _ : state) engine.StepFrames(1);
}
BENCHMARK(BM_TrackFrameWithoutHero)
    ->Iterations(2400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The packaged hero running for 60 s of game time on a track of 2,000 colliders (floor pieces
// under the three lanes, walls beside them, enemies beyond the walls): one iteration is one
// engine frame, with a lane change every two seconds and an enemy query every frame.
void BM_HeroFrameOnA2000ColliderTrack(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    BuildTrack();
    GameObject* hero = Object::Instantiate(Resources::LoadTemplate("Hero/Hero"));
    auto* controller = hero->GetComponent<Vorta::VortaPlayerController>();
    auto* camera = Object::Instantiate(Resources::LoadTemplate("Hero/MainCamera"))
                       ->GetComponent<PlexaRunnerEngine::FollowTarget>();
    camera->Target = hero;
    controller->Init(false);
    Application::SetTargetFrameRate(40);
    auto* detector = controller->GetEnemyDetector();
    int frame = 0;
    for (auto _ : state) {
        if (hero->transform()->position().z > kTrackLength - 100.f)
            hero->transform()->SetPosition({hero->transform()->position().x, 1.08f, 5.f});
        if (++frame % 80 == 0)
            (frame / 80 % 2 ? PlexaRunnerEngine::InputManager::SwipeLeft
                            : PlexaRunnerEngine::InputManager::SwipeRight)
                .Raise(nullptr);
        benchmark::DoNotOptimize(
            detector->GetNearestEnemyAtLocation(PlexaRunnerEngine::EnemyLocation::Front));
        engine.StepFrames(1);
    }
}
BENCHMARK(BM_HeroFrameOnA2000ColliderTrack)
    ->Iterations(2400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
