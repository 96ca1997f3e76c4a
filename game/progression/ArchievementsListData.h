#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/ArchievementsData.h"

namespace Vorta {

// The achievement catalogue, data kind 13, in the order of the data text. Stored as
// {"achievements":{"achievements":[...]}}.
class ArchievementsListData : public PlexaRunnerEngine::ISerializableObject<ArchievementsListData> {
  public:
    static constexpr std::string_view TAG_THIS = "achievements";
    static constexpr std::string_view JSON_SECTION_TAG = "achievements";

    PlexaRunnerEngine::RecordDictionary<ArchievementsData> Archievements;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{TAG_THIS, &ArchievementsListData::Archievements}};

    using ISerializableObject<ArchievementsListData>::Deserialize;
    using ISerializableObject<ArchievementsListData>::Serialize;
    // Only the stored form reads; none otherwise.
    std::shared_ptr<ArchievementsListData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
