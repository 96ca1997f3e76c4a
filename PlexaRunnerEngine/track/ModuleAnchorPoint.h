#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

class ModuleData;

// Where another module may join a module. A finish anchor and a start anchor pair when their
// left flags are equal.
class ModuleAnchorPoint : public ISerializableObject<ModuleAnchorPoint> {
  public:
    static constexpr std::string_view TAG_THIS = "anchor";

    int AnchorPointIndex = 0;
    // Counted from the module's x origin.
    int AnchorPointLane = 0;
    int AnchorPointY = 0;
    // -1: the module's end.
    int AnchorPointZ = -1;
    bool IsLeftAnchor = true;

    static constexpr std::tuple FIELDS{
        RecordField{"idx", &ModuleAnchorPoint::AnchorPointIndex},
        RecordField{"lane", &ModuleAnchorPoint::AnchorPointLane},
        RecordField{"y", &ModuleAnchorPoint::AnchorPointY},
        RecordField{"z", &ModuleAnchorPoint::AnchorPointZ},
        // The one bare boolean of the records.
        RecordField{"left", &ModuleAnchorPoint::IsLeftAnchor, FieldRule::BareFlag},
    };

    using ISerializableObject<ModuleAnchorPoint>::Deserialize;
    using ISerializableObject<ModuleAnchorPoint>::Serialize;
    std::shared_ptr<ModuleAnchorPoint> Deserialize(const nlohmann::json& objectDict) const override;
    bool Validate(const std::string& key) const override;
    // By index; 1 for no other anchor.
    int CompareTo(const ModuleAnchorPoint* other) const;

    // The anchor inside its module: x the track width times the lane. A z of -1 becomes, in the
    // anchor itself, the module's length cut to a whole number.
    virtual platform::Vector3 GetAnchorPosition(const ModuleData* moduleData);
};

}  // namespace PlexaRunnerEngine
