/*
 * Times two lookups against an engine's resources: a language switch that reaches many bound
 * texts, and a sprite fetched by name from an atlas. Each benchmark silences the log echo and
 * creates its Engine before it asks for a service instance. The first works on the packaged
 * resources; the second writes its own atlas to a temporary folder, loads it before the timed loop
 * and removes the folder at the end.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/services/SpriteProvider.h"
#include "game/services/VortaLanguageManager.h"
#include "game/services/VortaLocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

// A language switch reaching 1,000 bound texts, each looked up, spaced where needed and
// given its font; the table is read from the packaged resources every time.
void BM_SwitchLanguageWith1000Texts(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine({.resources = VORTA_RESOURCES});
    auto* languages = Vorta::VortaLanguageManager::Instance();
    languages->ApplyNewLanguage(Vorta::Language::En, true);
    const char* keys[] = {"PLAY", "SETTINGS", "LEVEL_INFO_TITLE", "character_pyrokin_desc"};
    for (int i = 0; i < 1000; ++i) {
        GameObject* label = GameObject::Create("Label");
        label->AddComponent<Text>();
        // The four keys are dealt out in turn, so each one is bound to 250 of the labels.
        label->AddComponent<Vorta::VortaLocalizedText>()->localizedKey = keys[i % 4];
    }
    // One frame runs before the loop, so its cost stays out of the timing.
    engine.Step();
    bool french = false;
    for (auto _ : state) {
        // Setup applied English and the first pass asks for French, so no timed call requests the
        // language already in place.
        french = !french;
        languages->ApplyNewLanguage(french ? Vorta::Language::Fr : Vorta::Language::En, false);
    }
}
BENCHMARK(BM_SwitchLanguageWith1000Texts)->Unit(benchmark::kMillisecond);

// One sprite request on a loaded atlas of 500 sprites.
void BM_GetAtlasSpriteOf500(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "vorta_bench_atlas";
    std::filesystem::create_directories(folder / "UI/HUD");
    {
        // The inner block closes the stream, so the whole file is on disk before LoadAtlas reads
        // it.
        std::ofstream atlas(folder / "UI/HUD/Atlas_Hud.json");
        atlas << R"({"texture": "UI/HUD/sheet", "sprites": [)";
        // The comma goes before every sprite but the first, which keeps the array valid JSON; the
        // names run from sprite_0 to sprite_499.
        for (int i = 0; i < 500; ++i)
            atlas << (i ? "," : "") << R"({"name": "sprite_)" << i << R"(", "rect": [0, 0, 8, 8]})";
        atlas << "]}";
    }
    Engine engine({.resources = folder});
    auto* sprites = Vorta::SpriteProvider::Instance();
    sprites->LoadAtlas(Vorta::SpriteAtlas::HUD, true);
    // Built once outside the loop, so making the string is not part of the measured request.
    const std::string name = "sprite_377";
    for (auto _ : state)
        benchmark::DoNotOptimize(sprites->GetAtlasSprite(Vorta::SpriteAtlas::HUD, name));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GetAtlasSpriteOf500)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
