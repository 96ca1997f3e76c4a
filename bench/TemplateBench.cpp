/*
 * Measures two ways of getting the same tree of 20 objects: loading it from JSON text and cloning
 * an original already loaded. Both take their text from ChainJson, whose "Bench.Part" components
 * depend on the registration at the end. Each iteration destroys the tree it made, so teardown is
 * part of both times and trees do not pile up.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;

class Part : public Behaviour {
    PLATFORM_TYPE(Part, Behaviour)
    int value = 0;
    Ref<GameObject> next;
};

// A track object of 20 parts in a chain, each naming the next: the shape the track spawns
// many times per run.
std::string ChainJson() {
    // The loop makes children 1 to 19; with the root, id 0, that is 20 objects.
    std::string children;
    for (int i = 1; i < 20; ++i) {
        if (i > 1) children += ",";
        // Each part refers to the id after its own: part 18 names 19. Part 19 has no successor and
        // names 0, the root's id, while the root names 1.
        children += R"({"name": "Part)" + std::to_string(i) + R"(", "id": )" + std::to_string(i) +
                    R"(, "components": [{"type": "Bench.Part", "fields": {"value": )" +
                    std::to_string(i) + R"(, "next": {"ref": )" +
                    std::to_string(i + 1 < 20 ? i + 1 : 0) + "}}}]}";
    }
    return R"({"name": "Chain", "id": 0, "components": [{"type": "Bench.Part", "fields": {"next": {"ref": 1}}}],
      "children": [)" +
           children + "]}";
}

void BM_LoadTemplateOf20Objects(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    // Built once, so the loop times the loading and not the string building.
    const std::string json = ChainJson();
    for (auto _ : state) Object::DestroyImmediate(TemplateLoader::LoadTemplate(json, "bench"));
}
BENCHMARK(BM_LoadTemplateOf20Objects);

void BM_InstantiateTemplateOf20Objects(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    // Loaded once and kept through the loop, since every clone is made from it.
    GameObject* original = TemplateLoader::LoadTemplate(ChainJson(), "bench");
    for (auto _ : state) Object::DestroyImmediate(Object::Instantiate(original));
}
BENCHMARK(BM_InstantiateTemplateOf20Objects);

}  // namespace

// The names given here must match the type and field names written by ChainJson.
PLATFORM_REGISTER(Part, "Bench.Part") {
    type.Field("value", &Part::value).Field("next", &Part::next);
}
