#include <benchmark/benchmark.h>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/input/InputManager.h"
#include "PlexaRunnerEngine/track/HoleTriggerModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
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
// The walls beside the first stretch can be run along.
constexpr float kWallRunUntil = 700.f;
// Hole triggers instead of floor under this stretch.
constexpr float kHolesFrom = 1200.f;
constexpr float kHolesUntil = 1800.f;

// A track object: a box with its track-object configuration and collision actions.
template <class T = PlexaRunnerEngine::ModuleObject>
T* AddPiece(ModuleObjectType type, Vector3 centre, Vector3 size, int layer, bool blocking) {
    GameObject* piece = GameObject::Create("piece");
    piece->SetLayer(layer);
    piece->transform()->SetPosition(centre);
    piece->AddComponent<BoxCollider>()->SetSize(size);
    auto* config = piece->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
    config->ObjectType = int(type);
    config->IsBlockingModuleObject = blocking;
    auto* object = piece->AddComponent<T>();
    object->Config = config;
    object->CollisionConfig = piece->AddComponent<PlexaRunnerEngine::CollisionConfig>();
    object->DisableColliderOnCollide = false;
    return object;
}

// The track of 2,000 colliders used below.
void BuildTrack() {
    LayerMask::SetLayerName(8, "Obstacle");
    LayerMask::SetLayerName(9, "Enemy");
    const float piece = kTrackLength / 1000.f;
    for (int i = 0; i < 1000; ++i) {
        const float z = (float(i) + 0.5f) * piece;
        if (z < kHolesFrom || z >= kHolesUntil) {
            AddPiece(ModuleObjectType::Floor, {7.5f, -0.5f, z}, {9.f, 1.f, piece}, 0, false);
            continue;
        }
        auto* hole = AddPiece<PlexaRunnerEngine::HoleTriggerModuleObject>(
            ModuleObjectType::Floor, {7.5f, -1.5f, z}, {9.f, 1.f, piece}, 0, false);
        hole->GetComponent<BoxCollider>()->SetIsTrigger(true);
    }
    for (int i = 0; i < 400; ++i)
        for (float x : {2.5f, 12.5f}) {
            const float z = (float(i) + 0.5f) * 2.f * piece;
            const bool runnable = z < kWallRunUntil;
            auto* wall = AddPiece(ModuleObjectType::Wall, {x, 2.f, z}, {1.f, 4.f, 2.f * piece},
                                  runnable ? 0 : 8, !runnable);
            wall->Config->IsWallRunEnabled = runnable;
            if (runnable)
                wall->CollisionConfig->DefaultCollisionAction =
                    PlexaRunnerEngine::CollisionAction::Return;
        }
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

// The packaged hero for 60 s of game time on a track of 2,000 colliders (floor pieces under the
// three lanes, hole triggers under one stretch, walls beside them that can be run along at the
// start, enemies beyond the walls): one iteration is one engine frame, with an enemy query every
// frame. The first 20 s he runs with a lane change every two seconds, the next 20 s he runs
// along the walls, starting a wall run every two and a half seconds, and the last 20 s he is
// the flying alien over the holes.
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
        const Vector3 at = hero->transform()->position();
        if (at.z > kTrackLength - 100.f) hero->transform()->SetPosition({at.x, 1.08f, 5.f});
        ++frame;
        if (frame < 800 && frame % 80 == 0)
            (frame / 80 % 2 ? PlexaRunnerEngine::InputManager::SwipeLeft
                            : PlexaRunnerEngine::InputManager::SwipeRight)
                .Raise(nullptr);
        if (frame >= 800 && frame < 1600 && frame % 100 == 0) {
            const bool left = frame / 100 % 2 == 0;
            controller->Data.ActualLane = left ? 0 : 2;
            hero->transform()->SetPosition({left ? 3.6f : 11.4f, at.y, at.z});
            controller->ChangeState(left ? Vorta::VortaPlayerStateEnum::WallRunLeft
                                         : Vorta::VortaPlayerStateEnum::WallRunRight);
        }
        if (frame == 1600) {
            controller->CurrentCharacter->Id = "Buzzmire";
            controller->Config->JumpConfig.CanFly = true;
            controller->Data.ActualLane = 1;
            hero->transform()->SetPosition({7.5f, 1.08f, kHolesFrom});
            controller->ChangeState(Vorta::VortaPlayerStateEnum::Run);
        }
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
