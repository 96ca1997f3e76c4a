/*
 * Registers the authored fields of a level result and copies them between the component and its
 * record. ToData and FromData must cover the same four fields.
 */
#include "PlexaRunnerEngine/data/PlayerLevel.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerLevel, "PlexaRunnerEngine.PlayerLevel") {
    using PlexaRunnerEngine::PlayerLevel;
    type.Field("Id", &PlayerLevel::Id);
    type.Field("Score", &PlayerLevel::Score);
    type.Field("Stars", &PlayerLevel::Stars);
    type.Field("TimesPlayed", &PlayerLevel::TimesPlayed);
}

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerLevelData> PlayerLevel::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->Score = Score;
    data->Stars = Stars;
    // UnlockedStars stays empty, so a record taken through the component and back loses its flags.
    data->TimesPlayed = TimesPlayed;
    return data;
}

void PlayerLevel::FromData(const std::shared_ptr<PlayerLevelData>& data) {
    // No record leaves the component unchanged.
    if (!data) return;
    Id = data->Id;
    Score = data->Score;
    Stars = data->Stars;
    TimesPlayed = data->TimesPlayed;
}

}  // namespace PlexaRunnerEngine
