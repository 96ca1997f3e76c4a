/*
 * Times engine frames of the hero running a long track, once alone and once with projectiles
 * around him, so that the two results can be subtracted. The engine, track, hero, camera and
 * projectile templates are set up once ahead of the timing loop. Each iteration then moves the
 * hero back if he nears the end, refills ended shots and queries for enemies when shooting is on,
 * and steps one frame. The array of shots is declared after the engine, so it is destroyed first.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/CharacterProjectile.h"
#include "game/aliens/ShootCharacterSkill.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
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

constexpr float kLength = 2400.f;
// A multiple of the three projectile kinds: filling thirty empty slots puts ten of each kind in
// flight.
constexpr int kShots = 30;

// The range-box query looks for ModuleObject components, so a piece needs one besides its collider
// to be found.
void AddPiece(ModuleObjectType type, Vector3 centre, Vector3 size, int layer) {
    GameObject* piece = GameObject::Create("piece");
    piece->SetLayer(layer);
    piece->transform()->SetPosition(centre);
    piece->AddComponent<BoxCollider>()->SetSize(size);
    auto* config = piece->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
    config->ObjectType = int(type);
    piece->AddComponent<PlexaRunnerEngine::ModuleObject>()->Config = config;
}

// 1,000 floor pieces, 800 walls and 200 enemies beyond the walls.
void BuildTrack() {
    LayerMask::SetLayerName(8, "Obstacle");
    // The query in the benchmark passes this name, so it must stay in step with layer 9 given to
    // the enemies below.
    LayerMask::SetLayerName(9, "Enemy");
    // 2.4 units, so the floor centres run 1.2, 3.6 and so on to 2398.8, without gaps.
    const float piece = kLength / 1000.f;
    for (int i = 0; i < 1000; ++i)
        AddPiece(ModuleObjectType::Floor, {7.5f, -0.5f, (float(i) + 0.5f) * piece},
                 {9.f, 1.f, piece}, 0);
    // A wall is as long as two floor pieces, 4.8 units, so the 400 pairs reach z = 1920.
    for (int i = 0; i < 400; ++i)
        for (float x : {2.5f, 12.5f})
            AddPiece(ModuleObjectType::Wall, {x, 2.f, (float(i) + 0.5f) * 2.f * piece},
                     {1.f, 4.f, 2.f * piece}, 8);
    // Enemies alternate between the two sides, so each side has one every 24 units.
    for (int i = 0; i < 200; ++i)
        AddPiece(ModuleObjectType::Enemy, {i % 2 ? 0.f : 15.f, 1.f, float(i) * 12.f},
                 {1.f, 2.f, 1.f}, 9);
}

// The packaged hero running the track; with `shooting`, thirty of the aliens' packaged
// projectiles (plain, area and waves) in flight ahead of him at all times, each replaced as it
// ends, and the aimed skill's range-box query every frame. The difference of the two runs'
// medians is the projectiles' and the query's share of a frame.
void BM_HeroFrameWithProjectilesInFlight(benchmark::State& state) {
    // Argument 0 is the baseline run and 1 the run with projectiles.
    const bool shooting = state.range(0) != 0;
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    BuildTrack();
    GameObject* hero = Object::Instantiate(Resources::LoadTemplate("Hero/Hero"));
    auto* controller = hero->GetComponent<Vorta::VortaPlayerController>();
    Object::Instantiate(Resources::LoadTemplate("Hero/MainCamera"))
        ->GetComponent<PlexaRunnerEngine::FollowTarget>()
        ->Target = hero;
    controller->Init(false);
    Application::SetTargetFrameRate(40);
    auto* detector = controller->GetEnemyDetector();
    // These point at the loaded templates; the loop instantiates copies and leaves the templates
    // as they are.
    std::vector<Vorta::CharacterProjectile*> kinds;
    for (const char* path : {"CrystallorProjectile", "BuzzmireProjectile", "AquaryxWave"})
        kinds.push_back(Resources::LoadTemplate(
                            std::string(Vorta::ShootCharacterSkill::PROJECTILES_PATH) + path)
                            ->GetComponent<Vorta::CharacterProjectile>());
    std::array<Ref<Vorta::CharacterProjectile>, kShots> shots;
    int fired = 0;
    for (auto _ : state) {
        const Vector3 at = hero->transform()->position();
        // Past z = 2300 he goes back near the start in the same lane, so he does not run out of
        // floor.
        if (at.z > kLength - 100.f) hero->transform()->SetPosition({at.x, 1.08f, 5.f});
        if (shooting) {
            for (auto& shot : shots) {
                if (shot) continue;
                // Lane and kind both come from the same count modulo three, so a kind keeps to its
                // lane: shot 4 uses x = 7.5 and kinds[1]. The increment happens in the next
                // statement, so the distance ahead uses the new count: 5 % 7 gives 1.5 + 5 = 6.5.
                const float lane = 4.5f + 3.f * float(fired % 3);
                shot = Object::Instantiate(kinds[size_t(fired++ % 3)]);
                shot->transform()->SetPosition({lane, at.y + 1.f, at.z + 1.5f + float(fired % 7)});
                shot->SetDestination({});
                shot->SetActive(true);
            }
            benchmark::DoNotOptimize(detector->EnemiesInArea<PlexaRunnerEngine::ModuleObject>(
                {9.f, 4.f, 24.f}, at + Vector3(0.f, 0.f, 16.f), "Enemy"));
        }
        engine.StepFrames(1);
    }
}
// The fixed iteration count makes both runs cover the same number of frames: 2,400, or 60 s at the
// target rate of 40.
BENCHMARK(BM_HeroFrameWithProjectilesInFlight)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
