#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// The environment a track object belongs to, by id ("env": {"id": ...}).
class EnvironmentData : public ISerializableObject<EnvironmentData> {
  public:
    static constexpr std::string_view TAG_THIS = "env";
    static constexpr std::string_view TAG_ID = "id";

    std::string Id;

    using ISerializableObject<EnvironmentData>::Deserialize;
    using ISerializableObject<EnvironmentData>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one.
    std::shared_ptr<EnvironmentData> Deserialize(const nlohmann::json& objectDict) const override;
    // "{}" for an empty id.
    std::string Serialize(const EnvironmentData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
