/*
 * Drives the hero along the stretch at a fixed step, one engine frame per benchmark iteration,
 * with the enemies built beforehand by the caller's maker. The position is set directly, so each
 * run covers the same path.
 */
#include "EnemyStretch.h"

#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"

namespace {

constexpr float kHeroStep = 0.25f;  // 10 m/s at 40 frames a second
// 40 + 60 * 10 = 640 m, ten past the last enemy at 630; at 0.25 m a frame that is 2560 frames.
constexpr float kLap = EnemyStretch::kFirstEnemyZ + EnemyStretch::kEnemies * EnemyStretch::kSpacing;

}  // namespace

void EnemyStretch::Run(benchmark::State& state, const EnemyMaker& makeEnemy) {
    using namespace platform;
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    Application::SetTargetFrameRate(40);
    GameObject* hero = GameObject::Create("hero");
    auto* controller = hero->AddComponent<PlexaRunnerEngine::PlayerController>();
    controller->Data.ActualLane = 1;
    if (makeEnemy)
        for (int i = 0; i < kEnemies; ++i) makeEnemy(i, controller);
    // Collected once, after the enemies exist; the list is empty on a bare stretch.
    std::vector<PlexaRunnerEngine::EnemyDetectors*> detectors =
        World::Current().FindObjectsOfType<PlexaRunnerEngine::EnemyDetectors>();
    float z = 0.f;
    for (auto _ : state) {
        z += kHeroStep;
        // Exactly 640 is still within the lap, so the first restart comes on iteration 2561.
        if (z > kLap) {
            z = 0.f;
            for (auto* entries : detectors) entries->RestoreDetectorsData();
        }
        hero->transform()->SetPosition({7.5f, 1.08f, z});
        engine.StepFrames(1);
    }
}
