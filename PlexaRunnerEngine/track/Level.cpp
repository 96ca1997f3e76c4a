/*
 * Copies a level's fields between this scene component and its LevelData record, with the nested
 * setting converting itself through its own ToData and FromData. ToData writes a null setting when
 * the component has none.
 */
#include "PlexaRunnerEngine/track/Level.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Level, "PlexaRunnerEngine.Level") {
    using PlexaRunnerEngine::Level;
    type.Field("Id", &Level::Id);
    type.Field("Chapter", &Level::Chapter);
    type.Field("Zone", &Level::Zone);
    type.Field("Setting", &Level::Setting);
}

namespace PlexaRunnerEngine {

std::shared_ptr<LevelData> Level::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->Chapter = Chapter;
    data->Zone = Zone;
    data->Setting = Setting ? Setting->ToData() : nullptr;
    return data;
}

// A null record changes nothing. Without a Setting component here, the record's setting is
// dropped, as none is created.
void Level::FromData(const std::shared_ptr<LevelData>& data) {
    if (!data) return;
    Id = data->Id;
    Chapter = data->Chapter;
    Zone = data->Zone;
    if (Setting) Setting->FromData(data->Setting);
}

std::shared_ptr<LevelData> Level::CreateDataInstance() const {
    return std::make_shared<LevelData>();
}

}  // namespace PlexaRunnerEngine
