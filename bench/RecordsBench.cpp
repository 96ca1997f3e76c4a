/*
 * Builds large JSON texts from the records' own serializers and times them in pairs: a Read
 * benchmark turns the text into records, and its Parse partner only parses the same text into a
 * generic JSON value. Texts are built before the timing loop, so serializing is not measured. Only
 * the two halves of a pair are comparable, because the texts differ in size and shape. A changed
 * text builder affects both halves alike, since both call it.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/TeamData.h"
#include "game/flow/VortaGameSettings.h"
#include "game/track/VortaWinConditionData.h"

// Reading a record's text against the generic parse of the same bytes: the readers walk the
// parsed map once, so a read should cost at most twice the parse.
namespace {

using namespace PlexaRunnerEngine;
// Sizes every text below, and also the item count reported for the settings pair.
constexpr int kEntries = 1000;

// Gives 1,000 characters with three level records each, so most of the reading work is in the
// 3,000 nested records.
std::string CharacterListText() {
    CharacterListData list;
    for (int i = 0; i < kEntries; ++i) {
        auto character = std::make_shared<CharacterData>();
        character->Id = "Alien" + std::to_string(i);
        character->Name = "ALIEN_NAME_" + std::to_string(i);
        character->PrefabPath = "Alien" + std::to_string(i % 10);
        for (int level = 1; level <= 3; ++level) {
            auto record = std::make_shared<CharacterLevelData>();
            record->Level = level;
            // 100.5, 201 and 301.5 for the three levels, so the reader meets fractional numbers
            // too.
            record->ExpToNextLevel = 100.5f * level;
            record->SkillId = "Skill" + std::to_string(i % 10);
            record->ConfigId = "Config" + std::to_string(level);
            character->Levels->push_back(record);
        }
        // The list is keyed by Id, so the ids must be distinct for all 1,000 entries to stay in
        // it.
        list.Characters.Set(character->Id, character);
    }
    // Serialize gives only the value here, so it is wrapped in an object under the "characters"
    // key.
    return R"({"characters":)" + list.Serialize() + "}";
}

// A level setting's conditions and a team, as a level record carries them.
std::string ConditionsText() {
    // The vector holds base pointers although the elements are the derived Vorta type; the read
    // benchmark uses a reader of that same derived type.
    std::vector<std::shared_ptr<WinConditionData>> wins;
    std::vector<std::shared_ptr<LoseConditionData>> loses;
    for (int i = 0; i < kEntries; ++i) {
        auto win = std::make_shared<Vorta::VortaWinConditionData>();
        win->Id = "c" + std::to_string(i);
        win->Type = i % 12;
        win->Quantity = i * 10;
        // Two neighbouring types that wrap at four: entry 999 gets 3 and 0, with Type 3 and
        // Quantity 9990.
        win->ValidEnemyTypes = std::vector<int>{i % 4, (i + 1) % 4};
        wins.push_back(win);
        auto lose = std::make_shared<LoseConditionData>();
        lose->Type = i % 4;
        loses.push_back(lose);
    }
    TeamData team;
    team.Team = std::vector<std::string>{"Pyrokin", "Dashrex", "Aquaryx"};
    // The three parameters are joined into one record, and their keys must match those the read
    // benchmark looks up.
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeListParam("win_conds", wins, true) +
        JsonUtils::SerializeListParam("lose_conds", loses, true) +
        JsonUtils::SerializeSerializableParam("team", std::make_shared<TeamData>(team), true));
}

// A long-standing player: a result for every level and every character levelled up.
std::string PlayerText() {
    PlayerData player;
    player.Id = "player";
    player.SoftCoins = 123456;
    for (int i = 0; i < kEntries; ++i) {
        auto level = std::make_shared<PlayerLevelData>();
        // Starting at 1000 keeps each id at four digits, LVL_1000 to LVL_1999, so the ids have
        // equal length.
        level->Id = "LVL_" + std::to_string(1000 + i);
        level->Score = 1234.5f + i;
        level->Stars = i % 4;
        level->UnlockedStars = {true, i % 2 == 0, false};
        level->TimesPlayed = i % 7;
        player.Levels->push_back(level);
        // Only every tenth pass goes on to add a character, so the text holds 1,000 level results
        // and 100 characters.
        if (i % 10 != 0) continue;
        auto character = std::make_shared<PlayerCharacterLevelData>();
        character->CharacterId = "Alien" + std::to_string(i);
        character->Level = 1 + i % 5;
        character->Exp = 10.25f * i;
        player.Characters->push_back(character);
    }
    return player.Serialize();
}

// Many tiny texts instead of one large one, so the fixed cost of each call weighs more than the
// length of the text. The fields set here cycle through 18 combinations: entry 10 has music on and
// language 1.
std::vector<std::string> SettingsTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < kEntries; ++i) {
        Vorta::VortaGameSettings settings;
        settings.MusicEnabled = i % 2 == 0;
        settings.CurrentLanguage = i % 9;
        texts.push_back(settings.Serialize());
    }
    return texts;
}

// The temporary reader, the returned list and its destruction all fall inside the timed loop.
void BM_RecordReadCharacterList(benchmark::State& state) {
    const std::string text = CharacterListText();
    for (auto _ : state) benchmark::DoNotOptimize(CharacterListData().Deserialize(text));
    // Both halves of a pair report bytes for the same text, so their throughputs compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RecordReadCharacterList);

void BM_RecordParseCharacterList(benchmark::State& state) {
    const std::string text = CharacterListText();
    for (auto _ : state) benchmark::DoNotOptimize(JsonUtils::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RecordParseCharacterList);

// Reads the three parts by key from one map instead of through a single Deserialize call, since
// the text is no complete record type of its own.
void BM_RecordReadConditions(benchmark::State& state) {
    const std::string text = ConditionsText();
    const Vorta::VortaWinConditionData winReader;
    const LoseConditionData loseReader;
    for (auto _ : state) {
        // Parsed once per iteration and inside the loop, so the time covers parse plus read and
        // can be set against the parse alone.
        nlohmann::json map = JsonUtils::Parse(text);
        benchmark::DoNotOptimize(JsonUtils::DeserializeListParam("win_conds", map, winReader, {}));
        benchmark::DoNotOptimize(
            JsonUtils::DeserializeListParam("lose_conds", map, loseReader, {}));
        benchmark::DoNotOptimize(
            JsonUtils::DeserializeSerializableParam<TeamData>("team", map, nullptr, {}));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RecordReadConditions);

void BM_RecordParseConditions(benchmark::State& state) {
    const std::string text = ConditionsText();
    for (auto _ : state) benchmark::DoNotOptimize(JsonUtils::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RecordParseConditions);

void BM_RecordReadSettings(benchmark::State& state) {
    const std::vector<std::string> texts = SettingsTexts();
    // One reader serves all the texts, so its construction is not timed.
    const Vorta::VortaGameSettings reader;
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(reader.Deserialize(text));
    // One iteration goes through all the texts, so the rate counts single settings records, not
    // passes over the set.
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_RecordReadSettings);

// Parses the texts one by one, as the reader does, so the per-call cost is in both halves.
void BM_RecordParseSettings(benchmark::State& state) {
    const std::vector<std::string> texts = SettingsTexts();
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(JsonUtils::Parse(text));
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_RecordParseSettings);

}  // namespace

// PlayerText and the using directive stay visible here although they stand in the unnamed
// namespace closed above.
void BM_RecordReadPlayer(benchmark::State& state) {
    const std::string text = PlayerText();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerData().Deserialize(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RecordReadPlayer);

// The baseline for the player read: the same nested levels and characters, but no records built
// from them.
void BM_RecordParsePlayer(benchmark::State& state) {
    const std::string text = PlayerText();
    for (auto _ : state) benchmark::DoNotOptimize(JsonUtils::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RecordParsePlayer);
