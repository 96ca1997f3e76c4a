/*
 * Copies an item's values between the scene component and its record, in both directions. The
 * common fields go through the DataComponent helpers and the item's own are copied here, so a new
 * field belongs in the registration, ToData and FromData alike.
 */
#include "PlexaRunnerEngine/data/Item.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Item, "PlexaRunnerEngine.Item") {
    using PlexaRunnerEngine::Item;
    type.Field("Type", &Item::Type);
    type.Field("Percentage", &Item::Percentage);
    type.Field("Quantity", &Item::Quantity);
    type.Field("MaxUsages", &Item::MaxUsages);
    type.Field("RequiredLevel", &Item::RequiredLevel);
}

namespace PlexaRunnerEngine {

std::shared_ptr<ItemData> Item::ToData() const {
    // CreateDataInstance is virtual, so a subclass can supply a derived record to fill.
    std::shared_ptr<ItemData> data = ToDataObject(CreateDataInstance());
    data->Type = Type;
    data->Percentage = Percentage;
    data->Quantity = Quantity;
    data->MaxUsages = MaxUsages;
    data->RequiredLevel = RequiredLevel;
    return data;
}

void Item::FromData(const std::shared_ptr<ItemData>& data) {
    if (!data) return;
    FromDataObject(data.get());
    Type = data->Type;
    Percentage = data->Percentage;
    Quantity = data->Quantity;
    MaxUsages = data->MaxUsages;
    RequiredLevel = data->RequiredLevel;
}

}  // namespace PlexaRunnerEngine
