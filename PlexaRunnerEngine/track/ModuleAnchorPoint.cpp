#include "PlexaRunnerEngine/track/ModuleAnchorPoint.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/track/ModuleData.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleAnchorPoint, "PlexaRunnerEngine.ModuleAnchorPoint") {
    using PlexaRunnerEngine::ModuleAnchorPoint;
    type.Field("AnchorPointIndex", &ModuleAnchorPoint::AnchorPointIndex);
    type.Field("AnchorPointLane", &ModuleAnchorPoint::AnchorPointLane);
    type.Field("AnchorPointY", &ModuleAnchorPoint::AnchorPointY);
    type.Field("AnchorPointZ", &ModuleAnchorPoint::AnchorPointZ);
    type.Field("IsLeftAnchor", &ModuleAnchorPoint::IsLeftAnchor);
}

namespace PlexaRunnerEngine {
namespace {

constexpr float kDefaultTrackWidth = 3.f;

float TrackWidth() {
    GameMode* mode = GameManager::Instance()->CurrentGameMode();
    return mode ? mode->TrackWidth : kDefaultTrackWidth;
}

}  // namespace

std::shared_ptr<ModuleAnchorPoint> ModuleAnchorPoint::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto anchor = std::make_shared<ModuleAnchorPoint>();
    anchor->AnchorPointIndex = JsonUtils::DeserializeIntParam(TAG_INDEX, *map, 0);
    anchor->AnchorPointLane = JsonUtils::DeserializeIntParam(TAG_LANE, *map, 0);
    anchor->AnchorPointY = JsonUtils::DeserializeIntParam(TAG_Y, *map, 0);
    anchor->AnchorPointZ = JsonUtils::DeserializeIntParam(TAG_Z, *map, -1);
    if (const nlohmann::json* left = JsonUtils::FindValue(TAG_IS_LEFT_ANCHOR, *map)) {
        if (left->is_boolean())
            anchor->IsLeftAnchor = left->get<bool>();
        else
            Debug::LogError("[ModuleAnchorPoint] \"left\" is not a boolean");
    }
    return anchor;
}

std::string ModuleAnchorPoint::Serialize(const ModuleAnchorPoint* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const ModuleAnchorPoint& a = *objectToSerialize;
    std::string fields = JsonUtils::SerializeIntParam(TAG_INDEX, a.AnchorPointIndex, true) +
                         JsonUtils::SerializeIntParam(TAG_LANE, a.AnchorPointLane, true) +
                         JsonUtils::SerializeIntParam(TAG_Y, a.AnchorPointY, true) +
                         JsonUtils::SerializeIntParam(TAG_Z, a.AnchorPointZ, true);
    // The one bare boolean of the records.
    fields += "\"" + std::string(TAG_IS_LEFT_ANCHOR) + "\":" + (a.IsLeftAnchor ? "true" : "false");
    return JsonUtils::CloseRecord(fields);
}

bool ModuleAnchorPoint::Validate(const std::string& /*key*/) const {
    bool valid = true;
    if (AnchorPointIndex < 0) {
        Debug::LogWarning("[ModuleAnchorPoint] The Anchor Index is incorrect. It must be > 0.");
        valid = false;
    }
    if (AnchorPointLane < 0) {
        Debug::LogWarning("[ModuleAnchorPoint] The Anchor Lane is incorrect. It must be > 0");
        valid = false;
    }
    return valid;
}

int ModuleAnchorPoint::CompareTo(const ModuleAnchorPoint* other) const {
    if (!other) return 1;
    return AnchorPointIndex < other->AnchorPointIndex   ? -1
           : AnchorPointIndex > other->AnchorPointIndex ? 1
                                                        : 0;
}

platform::Vector3 ModuleAnchorPoint::GetAnchorPosition(const ModuleData* moduleData) {
    if (AnchorPointZ == -1 && moduleData && moduleData->Setting)
        AnchorPointZ = static_cast<int>(moduleData->Setting->ModuleLength);
    return {TrackWidth() * float(AnchorPointLane), float(AnchorPointY), float(AnchorPointZ)};
}

}  // namespace PlexaRunnerEngine
