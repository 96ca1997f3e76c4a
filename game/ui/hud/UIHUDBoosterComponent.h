#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UIHUDBoostersController;

// One booster's tile in the booster selection. An owned booster shows its amount and is
// toggled for use by a tap, its description written into the shared line; a booster the
// player lacks shows its store price (red when the coins do not cover it, "N/A" when the store
// has no price) and a tap opens its item details, leaving the selection behind until they go.
// Every purchase refreshes the tile. Missing parts are skipped; no player record reads as no
// booster and no coins.
class UIHUDBoosterComponent : public UIBaseController {
    PLATFORM_TYPE(UIHUDBoosterComponent, UIBaseController)

  public:
    static constexpr const char* BoostersPrice = "N/A";

    std::string DESCRIPTION_KEY;
    // The booster's and its store item's id.
    std::string BoosterId;
    platform::Ref<platform::GameObject> SelectedEffect;
    platform::Ref<platform::GameObject> PrizeContainer;
    platform::Ref<platform::GameObject> AmountContent;
    platform::Ref<platform::Text> Amount;
    platform::Ref<platform::Text> Prize;
    platform::Ref<platform::Text> DescriptionText;
    bool IsAvailable = false;
    bool IsSelected = false;
    // Set by the selection's initialisation.
    platform::Ref<UIHUDBoostersController> ParentController;

    // The first initialisation also clears the description line.
    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void OnEnable() override;
    void BindEvents() override;
    void UnBindEvents() override;
    // Owned or priced, from the player record and the store.
    virtual void ConfigBooster();
    // The tile's tap.
    virtual void SetActive();
    virtual void HandleOnFinishedBuy(std::string itemId, bool success);
    virtual void HandleOnSelectBoosterTutorial(std::string boosterId);

  private:
    void ShowPrice();
    void ShowDescription();
    void OpenItemDetails();
};

}  // namespace Vorta
