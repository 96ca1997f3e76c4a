// Feeds arbitrary bytes to the record readers, as text and as a parsed map, and checks that
// whatever reads writes a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "PlexaRunnerEngine/data/AchievementData.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ControllerConfigData.h"
#include "PlexaRunnerEngine/data/GameSettings.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"
#include "PlexaRunnerEngine/data/TeamData.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "game/flow/VortaGameSettings.h"
#include "game/track/VortaWinConditionData.h"

namespace {

using PlexaRunnerEngine::ISerializableObject;

// Once written, a record's text is a fixed point of reading and writing.
template <class T>
void CheckStable(const ISerializableObject<T>& reader, const std::shared_ptr<T>& record) {
    if (!record) return;
    std::string text = reader.Serialize(record.get());
    if (!PlexaRunnerEngine::JsonUtils::Parse(text).is_object()) __builtin_trap();
    auto again = reader.Deserialize(text);
    if (again && reader.Serialize(again.get()) != text) __builtin_trap();
}

template <class Reader>
void Read(const std::string& text, const nlohmann::json& map) {
    Reader reader;
    CheckStable(reader, reader.Deserialize(text));
    CheckStable(reader, reader.Deserialize(map));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json map = PlexaRunnerEngine::JsonUtils::Parse(text);
    Read<PlexaRunnerEngine::GameSettings>(text, map);
    Read<Vorta::VortaGameSettings>(text, map);
    Read<PlexaRunnerEngine::WinConditionData>(text, map);
    Read<Vorta::VortaWinConditionData>(text, map);
    Read<PlexaRunnerEngine::LoseConditionData>(text, map);
    Read<PlexaRunnerEngine::TeamData>(text, map);
    Read<PlexaRunnerEngine::AchievementData>(text, map);
    Read<PlexaRunnerEngine::CharacterListData>(text, map);
    Read<PlexaRunnerEngine::ControllerConfigData>(text, map);
    return 0;
}
