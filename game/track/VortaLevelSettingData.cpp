/*
 * Supplies the game's own types to the base setting reader: new settings, and one shared reader
 * for win conditions.
 */
#include "game/track/VortaLevelSettingData.h"

#include "game/track/VortaWinConditionData.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::LevelSettingData>
VortaLevelSettingData::CreateDeserializeInstance() const {
    return std::make_shared<VortaLevelSettingData>();
}

const PlexaRunnerEngine::WinConditionData& VortaLevelSettingData::WinConditionReader() const {
    static const VortaWinConditionData reader;
    return reader;
}

}  // namespace Vorta
