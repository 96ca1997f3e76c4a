// Feeds arbitrary bytes to the record readers, as text and as a parsed map, and checks that
// whatever reads writes a text that reads back to the same text; the configuration sections,
// which read JSON text of their own, are checked the same way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "PlexaRunnerEngine/characters/CharacterProgressionData.h"
#include "PlexaRunnerEngine/characters/CharacterSkillData.h"
#include "PlexaRunnerEngine/data/AchievementData.h"
#include "PlexaRunnerEngine/data/BoosterListData.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ControllerConfigData.h"
#include "PlexaRunnerEngine/data/GameBoosterData.h"
#include "PlexaRunnerEngine/data/GameSettings.h"
#include "PlexaRunnerEngine/data/ItemListData.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/PlayerProgressData.h"
#include "PlexaRunnerEngine/data/StoreData.h"
#include "PlexaRunnerEngine/data/StoreItemListData.h"
#include "PlexaRunnerEngine/data/TeamData.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "game/flow/AliensConfigData.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/CurrentBuildConfigData.h"
#include "game/flow/ItemsConfigData.h"
#include "game/flow/VortaGameSettings.h"
#include "game/flow/VortaPlayerData.h"
#include "game/progression/ArchievementsData.h"
#include "game/progression/ArchievementsListData.h"
#include "game/progression/ChestData.h"
#include "game/progression/ChestElementData.h"
#include "game/progression/ChestListData.h"
#include "game/progression/LevelChestData.h"
#include "game/progression/LevelChestListData.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreListData.h"
#include "game/progression/TutorialData.h"
#include "game/progression/TutorialListData.h"
#include "game/progression/TutorialStepData.h"
#include "game/track/VortaWinConditionData.h"

namespace {

using PlexaRunnerEngine::ISerializableObject;

// Once written, a record's text is a fixed point of reading and writing.
template <class T>
void CheckStable(const ISerializableObject<T>& reader, const std::shared_ptr<T>& record) {
    // Null means the reader refused the input, which is an allowed outcome.
    if (!record) return;
    // The reference is this first written text, not the input, because the input may space or
    // order the same content differently.
    std::string text = reader.Serialize(record.get());
    if (!PlexaRunnerEngine::JsonUtils::Parse(text).is_object()) __builtin_trap();
    auto again = reader.Deserialize(text);
    // Texts are compared rather than records, so the record types need no equality operator. A
    // second read that gives null is not compared.
    if (again && reader.Serialize(again.get()) != text) __builtin_trap();
}

// Runs both Deserialize overloads, one on the raw text and one on the parsed map, through the same
// reader object. Each result is held to its own written text; the two are not compared with each
// other, so they may differ.
template <class Reader>
void Read(const std::string& text, const nlohmann::json& map) {
    Reader reader;
    CheckStable(reader, reader.Deserialize(text));
    CheckStable(reader, reader.Deserialize(map));
}

// A section read from the text writes what it reads back to; the two list sections write their
// array under their node name.
template <class Section>
void ReadSection(const std::string& text) {
    Section section;
    // No result is looked at here, so the section is written and checked even when the text held
    // nothing it could use. ToJson must therefore give an object for any input.
    section.ParseJson(text);
    std::string written = section.ToJson();
    if (!PlexaRunnerEngine::JsonUtils::Parse(written).is_object()) __builtin_trap();
    // A fresh section, so that a value lost in writing cannot survive from the first read and hide
    // the loss.
    Section again;
    nlohmann::json parsed = PlexaRunnerEngine::JsonUtils::Parse(written);
    // A list section's ToJson puts the array under its node name, while its ParseJson takes the
    // bare array, so the array is unwrapped first: for a node called "n", {"n":[1,2]} is passed on
    // as [1,2]. The choice is made at compile time, so other sections need no JSON_NODE_NAME.
    if constexpr (std::is_base_of_v<Vorta::ConfigStateListData, Section>) {
        auto array = parsed.find(Section::JSON_NODE_NAME);
        // If the node was not written, an empty array stands in for it, and the second writing
        // must still match the first.
        again.ParseJson(array == parsed.end() ? "[]" : array->dump());
    } else {
        again.ParseJson(written);
    }
    if (again.ToJson() != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // Parsed once and handed to every reader by const reference, so no reader can change what the
    // next one sees.
    nlohmann::json map = PlexaRunnerEngine::JsonUtils::Parse(text);
    // Every record type gets every input, whatever its shape, so one input tests how all of them
    // take foreign keys and kinds. A new record type is covered only once it has a line here.
    Read<PlexaRunnerEngine::GameSettings>(text, map);
    Read<Vorta::VortaGameSettings>(text, map);
    Read<PlexaRunnerEngine::WinConditionData>(text, map);
    Read<Vorta::VortaWinConditionData>(text, map);
    Read<PlexaRunnerEngine::LoseConditionData>(text, map);
    Read<PlexaRunnerEngine::TeamData>(text, map);
    Read<PlexaRunnerEngine::AchievementData>(text, map);
    Read<PlexaRunnerEngine::CharacterListData>(text, map);
    Read<PlexaRunnerEngine::CharacterProgressionData>(text, map);
    Read<PlexaRunnerEngine::CharacterSkillData>(text, map);
    Read<PlexaRunnerEngine::ControllerConfigData>(text, map);
    Read<PlexaRunnerEngine::PlayerData>(text, map);
    Read<Vorta::VortaPlayerData>(text, map);
    Read<PlexaRunnerEngine::PlayerProgressData>(text, map);
    Read<PlexaRunnerEngine::StoreData>(text, map);
    Read<PlexaRunnerEngine::StoreItemData>(text, map);
    Read<PlexaRunnerEngine::StoreItemListData>(text, map);
    Read<PlexaRunnerEngine::ItemListData>(text, map);
    Read<PlexaRunnerEngine::BoosterListData>(text, map);
    Read<PlexaRunnerEngine::GameBoosterData>(text, map);
    Read<Vorta::ArchievementsData>(text, map);
    Read<Vorta::ArchievementsListData>(text, map);
    Read<Vorta::ChestElementData>(text, map);
    Read<Vorta::ChestData>(text, map);
    Read<Vorta::ChestListData>(text, map);
    Read<Vorta::LevelChestData>(text, map);
    Read<Vorta::LevelChestListData>(text, map);
    Read<Vorta::ShiftcoreLevelData>(text, map);
    Read<Vorta::ShiftcoreData>(text, map);
    Read<Vorta::ShiftcoreListData>(text, map);
    Read<Vorta::PlayerShiftcoreData>(text, map);
    Read<Vorta::TutorialStepData>(text, map);
    Read<Vorta::TutorialData>(text, map);
    Read<Vorta::TutorialListData>(text, map);
    // Sections have ParseJson and ToJson of their own instead of a reader with two overloads, so
    // they go through ReadSection and take only the text.
    ReadSection<Vorta::AppConfigData>(text);
    ReadSection<Vorta::CurrentBuildConfigData>(text);
    ReadSection<Vorta::AliensConfigData>(text);
    ReadSection<Vorta::ItemsConfigData>(text);
    // Reaching this point means no check trapped; refused input also ends here, as it is no
    // failure.
    return 0;
}
