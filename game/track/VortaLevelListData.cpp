/*
 * Supplies the game's own types to the base catalogue reader: new lists, and one shared reader for
 * levels.
 */
#include "game/track/VortaLevelListData.h"

#include "game/track/VortaLevelData.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::LevelListData> VortaLevelListData::CreateLevelListDataInstance()
    const {
    return std::make_shared<VortaLevelListData>();
}

const PlexaRunnerEngine::LevelData& VortaLevelListData::LevelReader() const {
    static const VortaLevelData reader;
    return reader;
}

}  // namespace Vorta
