#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UIWindowController;

// One store tile: the title, description, amount and prices of a catalogue item, its picture
// chosen from the tile's own sprite list, and a button that opens the item's details over the
// window. A price the player's coins do not cover is red and its button disabled. A tile whose
// item the catalogue lacks keeps its scene texts and picture; a picture index that is not a
// whole number, or lies outside the list, leaves the picture as it is.
class UIStoreItem : public UIBaseController {
    PLATFORM_TYPE(UIStoreItem, UIBaseController)

  public:
    using Item = std::shared_ptr<PlexaRunnerEngine::StoreItemData>;

    static constexpr const char* NULL_PRICE_STRING = "N/A";

    std::string ItemId;
    platform::Ref<platform::Text> Title;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::Text> SoftPrice;
    platform::Ref<platform::Text> HardPrice;
    platform::Ref<platform::Text> Amount;
    // Also carries the tile's button.
    platform::Ref<platform::Image> Image;
    bool Owned = false;
    bool OfferEnabled = false;
    std::vector<platform::Ref<platform::Sprite>> Sprites;
    platform::Ref<platform::Sprite> ItemImageSprite;
    platform::Ref<UIWindowController> ParentController;

    const Item& StoreItemData() const { return storeItemData_; }
    void SetStoreItemData(Item item) { storeItemData_ = std::move(item); }

    // The sprite at the decimal index `index` of `sprites`; none for anything else.
    static platform::Sprite* SpriteAt(const std::vector<platform::Ref<platform::Sprite>>& sprites,
                                      const std::string& index);
    // The item's description text with its amount in the placeholder; empty without a text.
    static std::string DescriptionText(const PlexaRunnerEngine::StoreItemData& item);

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // Finds the record by ItemId once.
    virtual void InitData();
    virtual void UpdatePrices();
    void LoadSpritesParche();
    // The picture by resource path; the store's own tiles choose by index instead.
    void LoadSprites();
    void SelectItemInfo();

  private:
    Item storeItemData_;
};

}  // namespace Vorta
