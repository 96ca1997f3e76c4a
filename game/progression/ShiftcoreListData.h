#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/ShiftcoreData.h"

namespace Vorta {

// The device level table, data kind 10: the devices by id. Stored as
// {"shiftcore":{"shiftcore":[...]}}.
class ShiftcoreListData : public PlexaRunnerEngine::ISerializableObject<ShiftcoreListData> {
  public:
    static constexpr std::string_view TAG_THIS = "shiftcore";
    static constexpr std::string_view JSON_SECTION_TAG = "shiftcore";

    PlexaRunnerEngine::RecordDictionary<ShiftcoreData> Shiftcore;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{TAG_THIS, &ShiftcoreListData::Shiftcore}};

    using ISerializableObject<ShiftcoreListData>::Deserialize;
    using ISerializableObject<ShiftcoreListData>::Serialize;
    // Only the stored form reads; none otherwise.
    std::shared_ptr<ShiftcoreListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
