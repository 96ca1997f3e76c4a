/*
 * Copies an inventory entry between its component and its record, and registers the component's
 * four fields by name. Id and GameItemId are separate values and are copied separately.
 */
#include "PlexaRunnerEngine/data/PlayerCollectibleItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerCollectibleItem,
                  "PlexaRunnerEngine.PlayerCollectibleItem") {
    using PlexaRunnerEngine::PlayerCollectibleItem;
    type.Field("Id", &PlayerCollectibleItem::Id);
    type.Field("GameItemId", &PlayerCollectibleItem::GameItemId);
    type.Field("MaxUsages", &PlayerCollectibleItem::MaxUsages);
    type.Field("IsEquipped", &PlayerCollectibleItem::IsEquipped);
}

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerCollectibleItemData> PlayerCollectibleItem::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->GameItemId = GameItemId;
    data->MaxUsages = MaxUsages;
    data->IsEquipped = IsEquipped;
    return data;
}

void PlayerCollectibleItem::FromData(const std::shared_ptr<PlayerCollectibleItemData>& data) {
    // Without a record the entry keeps its values, including its usages and equipped state.
    if (!data) return;
    Id = data->Id;
    GameItemId = data->GameItemId;
    // Taken as it is, with no lower limit: a stored entry that lacks the key reads 0 and gives 0
    // here, not the default 1.
    MaxUsages = data->MaxUsages;
    IsEquipped = data->IsEquipped;
}

}  // namespace PlexaRunnerEngine
