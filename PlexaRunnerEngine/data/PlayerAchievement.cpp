/*
 * Copies an achievement entry between its component and its record, and registers the component's
 * two fields by name. ToData fills a new record and leaves the component unchanged.
 */
#include "PlexaRunnerEngine/data/PlayerAchievement.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerAchievement, "PlexaRunnerEngine.PlayerAchievement") {
    using PlexaRunnerEngine::PlayerAchievement;
    type.Field("Id", &PlayerAchievement::Id);
    type.Field("AchievedDate", &PlayerAchievement::AchievedDate);
}

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerAchievementData> PlayerAchievement::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->AchievedDate = AchievedDate;
    return data;
}

void PlayerAchievement::FromData(const std::shared_ptr<PlayerAchievementData>& data) {
    // Without a record the component keeps the values it has.
    if (!data) return;
    Id = data->Id;
    AchievedDate = data->AchievedDate;
}

}  // namespace PlexaRunnerEngine
