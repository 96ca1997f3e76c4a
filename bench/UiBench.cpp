#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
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
