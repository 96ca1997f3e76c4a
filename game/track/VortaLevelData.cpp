/*
 * Supplies the game's own types to the base level reader: fresh instances to fill, and one shared
 * setting reader.
 */
#include "game/track/VortaLevelData.h"

#include "game/track/VortaLevelSettingData.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::LevelData> VortaLevelData::CreateDeserializeInstance() const {
    return std::make_shared<VortaLevelData>();
}

const PlexaRunnerEngine::LevelSettingData& VortaLevelData::SettingReader() const {
    static const VortaLevelSettingData reader;
    return reader;
}

}  // namespace Vorta
