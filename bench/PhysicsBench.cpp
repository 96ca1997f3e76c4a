#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {

using namespace platform;

// A run on a 2 km track of 2,000 static boxes (floor pieces, with walls and obstacles among
// them): per frame the hero's capsule moves once, at 30 m/s and 40 frames per second, and the
// game's six rays go out from it (lane checks both sides, ground, hole, ahead, enemy sight).
void BM_PhysicsMoveAndSixRaysOnA2kmTrack(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    LayerMask::SetLayerName(8, "Obstacle");
    for (int i = 0; i < 2000; ++i) {
        GameObject* piece = GameObject::Create("piece");
        const float z = float(i) + 0.5f;
        auto* box = piece->AddComponent<BoxCollider>();
        if (i % 10 == 3) {  // a wall beside the lanes
            piece->transform()->SetPosition({6.f, 1.f, z});
            box->SetSize({1.f, 4.f, 1.f});
            piece->SetLayer(8);
        } else if (i % 10 == 7) {  // an obstacle in the far lane
            piece->transform()->SetPosition({-3.f, 0.5f, z});
            piece->SetLayer(8);
        } else {
            piece->transform()->SetPosition({0.f, -0.5f, z});
            box->SetSize({10.f, 1.f, 1.f});
        }
    }
    GameObject* hero = GameObject::Create("hero");
    hero->transform()->SetPosition({0.f, 0.08f, 5.f});
    auto* controller = hero->AddComponent<CharacterController>();
    controller->SetCenter({0.f, 1.f, 0.f});
    const int obstacles = LayerMask::GetMask("Default", "Obstacle");
    const Vector3 step{0.f, -0.05f, 0.75f};
    for (auto _ : state) {
        if (hero->transform()->position().z > 1990.f)
            hero->transform()->SetPosition({0.f, 0.08f, 5.f});
        benchmark::DoNotOptimize(controller->Move(step));
        const Vector3 at = hero->transform()->position();
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::RaycastAll(at, {-1.f, 0.f, 0.f}, 3.f, obstacles));
        benchmark::DoNotOptimize(Physics::RaycastAll(at, {1.f, 0.f, 0.f}, 3.f, obstacles));
        benchmark::DoNotOptimize(Physics::RaycastAll(at, {0.f, -1.f, 0.f}, 1.5f));
        benchmark::DoNotOptimize(Physics::RaycastAll(at, {0.f, -1.f, 0.f}, 15.f));
        benchmark::DoNotOptimize(
            Physics::Raycast(at + Vector3(0.f, 1.f, 0.f), {0.f, 0.f, 1.f}, hit, 20.f));
        benchmark::DoNotOptimize(
            Physics::RaycastAll(at + Vector3(0.f, 1.f, 0.f), {-0.3f, 0.f, 1.f}, 10.f, obstacles));
    }
}
BENCHMARK(BM_PhysicsMoveAndSixRaysOnA2kmTrack);

}  // namespace
