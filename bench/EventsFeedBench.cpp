/*
 * Builds one synthetic feed as JSON text and times two ways through it: the parse alone, and the
 * parse followed by the typed read. The text is made before the timed loop and depends on nothing
 * but the loop counters, so both benchmarks work on identical bytes. Both also report bytes
 * processed, which lets their throughputs be compared directly.
 */
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/progression/EventList.h"

// Reading the events feed against the generic parse of the same bytes: the reader parses once
// and walks the map once, so it should cost at most twice the parse.
namespace {

constexpr int kEvents = 500;

// Events with ten levels and three checkpoints each, times in the feed's zoned form.
std::string FeedText() {
    nlohmann::json events = nlohmann::json::array();
    for (int i = 0; i < kEvents; ++i) {
        nlohmann::json levels = nlohmann::json::array();
        // Ids do not overlap between events: event 2 holds levels 20 to 29.
        for (int level = 0; level < 10; ++level) levels.push_back({{"id", i * 10 + level}});
        nlohmann::json checkpoints = nlohmann::json::array();
        // Checkpoint ids are strings, where level ids are numbers, and fall inside the event's own
        // level range: event 2 gets "23", "26" and "29". The nested braces make each reward an
        // array of two one-key objects, with 100, 200 and 300 coins in turn.
        for (int checkpoint = 1; checkpoint <= 3; ++checkpoint)
            checkpoints.push_back(
                {{"id", std::to_string(i * 10 + checkpoint * 3)},
                 {"reward", {{{"coins_01", 100 * checkpoint}}, {{"Shield", 1}}}}});
        // The three times differ in form: a Z suffix, a +02:00 offset and a slashed date without a
        // zone. The replay count is text too, cycling through "0", "1" and "2".
        events.push_back({{"id", "event_" + std::to_string(i)},
                          {"app_version", "1.9.2"},
                          {"desc", "EVENT_DESC_" + std::to_string(i)},
                          {"completedText", "EVENT_DONE"},
                          {"type", i % 2 == 0 ? "Normal" : "Weekend"},
                          {"rewardText", "EVENT_REWARD"},
                          {"comingSoonTime", "2026-03-01T08:00:00Z"},
                          {"collectText", "EVENT_COLLECT"},
                          {"initTime", "2026-03-02T10:00:00+02:00"},
                          {"endTime", "03/09/2026 10:00:00"},
                          {"replayable", std::to_string(i % 3)},
                          {"levels", levels},
                          {"checkpoints", checkpoints},
                          {"music_ingame_path", "Music/event_" + std::to_string(i % 4)}});
    }
    return nlohmann::json{{"version", "7"}, {"events", events}}.dump();
}

// The parse is inside the timed loop, so this figure includes it; subtract the parse benchmark's
// time to get the reader's own share.
void BM_EventsFeedRead(benchmark::State& state) {
    const std::string text = FeedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Vorta::EventList::Read(nlohmann::json::parse(text)));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_EventsFeedRead);

void BM_EventsFeedParse(benchmark::State& state) {
    const std::string text = FeedText();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_EventsFeedParse);

}  // namespace
