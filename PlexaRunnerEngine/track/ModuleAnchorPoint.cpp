/*
 * Turns stored anchor records into positions inside a module. Deserialize reads the record,
 * Validate logs negative indexes or lanes, and GetAnchorPosition scales the lane by the track
 * width of the current game mode.
 */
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

// Looked up on each call, so the result follows the mode in force; without a game manager or a
// mode it is 3.
float TrackWidth() {
    GameManager* game = GameManager::Instance();
    GameMode* mode = game ? game->CurrentGameMode() : nullptr;
    return mode ? mode->TrackWidth : kDefaultTrackWidth;
}

}  // namespace

std::shared_ptr<ModuleAnchorPoint> ModuleAnchorPoint::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

bool ModuleAnchorPoint::Validate(const std::string& /*key*/) const {
    // Both checks run even if the first fails, so one call reports both faults. Zero passes.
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
    // Compared instead of subtracted, so indexes far apart cannot overflow int.
    return AnchorPointIndex < other->AnchorPointIndex   ? -1
           : AnchorPointIndex > other->AnchorPointIndex ? 1
                                                        : 0;
}

platform::Vector3 ModuleAnchorPoint::GetAnchorPosition(const ModuleData* moduleData) {
    // With a track width of 3, lane 2, y 0, z -1 and a module length of 40.7 the result is {6, 0,
    // 40}. Without a record or setting, z stays -1 and is returned as such.
    if (AnchorPointZ == -1 && moduleData && moduleData->Setting)
        AnchorPointZ = static_cast<int>(moduleData->Setting->ModuleLength);
    return {TrackWidth() * float(AnchorPointLane), float(AnchorPointY), float(AnchorPointZ)};
}

}  // namespace PlexaRunnerEngine
