/*
 * Reads and writes the win-condition record through field tables, passing the framework's and its
 * own fields separately to read and as one list to write.
 */
#include "game/track/VortaWinConditionData.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::WinConditionData> VortaWinConditionData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadSplitRecord<VortaWinConditionData>(TAG_THIS, ConditionData::FIELDS, OWN_FIELDS,
                                                  objectDict);
}

std::string VortaWinConditionData::Serialize(
    const PlexaRunnerEngine::WinConditionData* objectToSerialize) const {
    const auto* condition = dynamic_cast<const VortaWinConditionData*>(objectToSerialize);
    // Null also fails the cast, so the base handles it too.
    if (!condition) return WinConditionData::Serialize(objectToSerialize);
    return PlexaRunnerEngine::FieldTable::Write(FIELDS, *condition);
}

}  // namespace Vorta
