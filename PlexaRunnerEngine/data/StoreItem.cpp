/*
 * Registers the authored fields of a store item and copies them between the component and its
 * record. A field added to one of the three lists here needs adding to the others, or its value is
 * lost on the way.
 */
#include "PlexaRunnerEngine/data/StoreItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::StoreItem, "PlexaRunnerEngine.StoreItem") {
    using PlexaRunnerEngine::StoreItem;
    type.Field("Id", &StoreItem::Id);
    type.Field("Type", &StoreItem::Type);
    type.Field("GameItemId", &StoreItem::GameItemId);
    type.Field("Price", &StoreItem::Price);
    type.Field("HardPrice", &StoreItem::HardPrice);
    type.Field("Amount", &StoreItem::Amount);
    type.Field("Owned", &StoreItem::Owned);
    type.Field("Name", &StoreItem::Name);
    type.Field("Description", &StoreItem::Description);
    type.Field("ImagePath", &StoreItem::ImagePath);
    type.Field("ModelPath", &StoreItem::ModelPath);
    type.Field("Content", &StoreItem::Content);
}

namespace PlexaRunnerEngine {

std::shared_ptr<StoreItemData> StoreItem::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->Type = Type;
    data->GameItemId = GameItemId;
    data->Price = Price;
    data->HardPrice = HardPrice;
    data->Amount = Amount;
    data->Owned = Owned;
    data->Name = Name;
    data->Description = Description;
    data->ImagePath = ImagePath;
    data->ModelPath = ModelPath;
    // The record's list is optional and holds a value from here on, even an empty one. A record
    // that had none therefore comes back with an empty list.
    data->Content = Content;
    return data;
}

void StoreItem::FromData(const std::shared_ptr<StoreItemData>& data) {
    // No record leaves the component as it was.
    if (!data) return;
    Id = data->Id;
    Type = data->Type;
    // The component has no way to hold none, so a missing id and an empty one both become empty
    // text.
    GameItemId = data->GameItemId.value_or("");
    Price = data->Price;
    HardPrice = data->HardPrice;
    Amount = data->Amount;
    Owned = data->Owned;
    Name = data->Name;
    Description = data->Description;
    ImagePath = data->ImagePath;
    ModelPath = data->ModelPath;
    Content = data->Content.value_or(std::vector<std::string>{});
}

}  // namespace PlexaRunnerEngine
