#include "game/track/VortaLevelListData.h"

#include "game/track/VortaLevelData.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::LevelListData> VortaLevelListData::CreateLevelListDataInstance()
    const {
    return std::make_shared<VortaLevelListData>();
}

std::shared_ptr<PlexaRunnerEngine::LevelData> VortaLevelListData::CreateLevelDataInstance() const {
    return std::make_shared<VortaLevelData>();
}

}  // namespace Vorta
