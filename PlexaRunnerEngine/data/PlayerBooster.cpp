/*
 * Copies a booster entry between its component and its record, and registers the component's two
 * fields by name.
 */
#include "PlexaRunnerEngine/data/PlayerBooster.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerBooster, "PlexaRunnerEngine.PlayerBooster") {
    using PlexaRunnerEngine::PlayerBooster;
    type.Field("Id", &PlayerBooster::Id);
    type.Field("Amount", &PlayerBooster::Amount);
}

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerBoosterData> PlayerBooster::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->Amount = Amount;
    return data;
}

void PlayerBooster::FromData(const std::shared_ptr<PlayerBoosterData>& data) {
    // Without a record the id and amount stay as they are, rather than being reset to empty and 0.
    if (!data) return;
    Id = data->Id;
    Amount = data->Amount;
}

}  // namespace PlexaRunnerEngine
