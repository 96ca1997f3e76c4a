/*
 * Reads and writes the game's settings through field tables, passing a record of another type to
 * the framework's writer.
 */
#include "game/flow/VortaGameSettings.h"

namespace Vorta {

using PlexaRunnerEngine::FieldTable;

std::shared_ptr<PlexaRunnerEngine::GameSettings> VortaGameSettings::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadSplitRecord<VortaGameSettings>(TAG_THIS, GameSettings::FIELDS, OWN_FIELDS,
                                              objectDict);
}

std::string VortaGameSettings::Serialize(
    const PlexaRunnerEngine::GameSettings* objectToSerialize) const {
    // A null pointer also fails this cast and takes the framework's path.
    const auto* settings = dynamic_cast<const VortaGameSettings*>(objectToSerialize);
    if (!settings) return GameSettings::Serialize(objectToSerialize);
    return FieldTable::Write(FIELDS, *settings);
}

}  // namespace Vorta
