#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The environment a track object belongs to, by id ("env": {"id": ...}).
class EnvironmentData : public ISerializableObject<EnvironmentData> {
  public:
    static constexpr std::string_view TAG_THIS = "env";

    std::string Id;

    static constexpr std::tuple FIELDS{RecordField{"id", &EnvironmentData::Id}};

    using ISerializableObject<EnvironmentData>::Deserialize;
    using ISerializableObject<EnvironmentData>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one. An empty
    // id writes "{}".
    std::shared_ptr<EnvironmentData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
