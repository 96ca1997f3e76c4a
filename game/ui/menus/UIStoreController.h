#pragma once

#include <vector>

#include "PlexaRunnerEngine/core/StoreManager.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace Vorta {

class UICoinsController;
class UIHardCoinsController;
class UILivesController;
class UIStoreCategoryController;

// The store window, a page of the main menu or a pop-up: the player's coins, hard coins and
// lives over a scrolling column of categories. It initialises again after every purchase made
// in the item details, so counters, prices and affordability stay current. The soft-coins
// category is never shown. A window without categories of its own (the menu's page) shows
// copies of another window's, made once at its first initialisation. Missing counters,
// categories or scroll view are skipped.
class UIStoreController : public UIWindowController {
    PLATFORM_TYPE(UIStoreController, UIWindowController)

  public:
    static constexpr const char* TRIGGER_IN = "In";
    static constexpr const char* TRIGGER_OUT = "Out";

    platform::Ref<UICoinsController> CoinsController;
    platform::Ref<UIHardCoinsController> ExperienceController;
    platform::Ref<UILivesController> LivesController;
    // Shown while the page is turned in.
    platform::Ref<platform::RectTransform> BodyContainer;
    // In display order.
    std::vector<platform::Ref<UIStoreCategoryController>> Categories;
    // The scroll view holding the categories.
    platform::Ref<platform::ScrollRect> RectTransform;
    platform::Ref<platform::Toggle> ButtonGoods;
    platform::Ref<platform::Image> Overlay;
    platform::Ref<PlexaRunnerEngine::StoreManager> StoreManager;
    // The window whose categories are copied, in its order, under the scroll view's content
    // with the content's size; each copy keeps its references inside itself.
    platform::Ref<UIStoreController> CategoriesTemplate;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    // Every category, always forced.
    virtual void InitCategories(bool forceLoad);
    virtual void ShowGoods();
    void AnimIn();
    void AnimOut();
    void ShowBody(bool show);
    void HandleBuyedProduct();
    void Exit();
    // The goods section (0) shows the goods.
    void ShowStoreSection(int section);

  private:
    void CopyTemplateCategories();
};

}  // namespace Vorta
