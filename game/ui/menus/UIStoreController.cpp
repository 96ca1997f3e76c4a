/*
 * Runs the store window: it prepares the counters, copies categories from another window if it has
 * none, initialises them and shows all but the soft-coins one. A finished purchase comes back
 * through the OnBuyFinished event and forces the whole initialisation again. The categories must
 * exist and know their window before their own Init, because they pass it on to their tiles. The
 * animation methods only turn the page in and out and do not reload anything.
 */
#include "game/ui/menus/UIStoreController.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "game/flow/VortaStoreItemType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIStoreCategoryController.h"
#include "game/ui/menus/UIStoreItemDetailsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIStoreController, "Vorta.UIStoreController") {
    using Vorta::UIStoreController;
    type.Field("CoinsController", &UIStoreController::CoinsController);
    type.Field("ExperienceController", &UIStoreController::ExperienceController);
    type.Field("LivesController", &UIStoreController::LivesController);
    type.Field("BodyContainer", &UIStoreController::BodyContainer);
    type.Field("Categories", &UIStoreController::Categories);
    type.Field("RectTransform", &UIStoreController::RectTransform);
    type.Field("ButtonGoods", &UIStoreController::ButtonGoods);
    type.Field("Overlay", &UIStoreController::Overlay);
    type.Field("CategoriesTemplate", &UIStoreController::CategoriesTemplate);
    type.Method("Exit", &UIStoreController::Exit);
    type.Method("ShowStoreSection", &UIStoreController::ShowStoreSection);
}

namespace Vorta {

namespace {

constexpr int kGoodsSection = 0;
constexpr float kScrollTop = 1.f;

}  // namespace

void UIStoreController::Init(bool forceLoad) {
    // Only a forced call gets past this once the window is initialised.
    if (IsInitialized() && !forceLoad) return;
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    StoreManager = game ? game->StoreManager() : nullptr;
    // The counters are forced, so they reread their values even if they were initialised before.
    if (CoinsController) CoinsController->Init(true);
    if (ExperienceController) ExperienceController->Init(true);
    if (LivesController) LivesController->Init(true);
    UIWindowController::Init(forceLoad);
}

void UIStoreController::InitControllers(bool forceLoad) {
    // The copies have to be made first, because the next steps work on Categories.
    CopyTemplateCategories();
    if (CoinsController) CoinsController->Init(forceLoad);
    InitCategories(false);
    ShowGoods();
}

// Once: the copies then are this window's categories. The template stays asleep, untouched.
void UIStoreController::CopyTemplateCategories() {
    UIStoreController* source = CategoriesTemplate.Get();
    platform::RectTransform* content = RectTransform ? RectTransform->content() : nullptr;
    // Non-empty Categories stop the copying, whether they were assigned in the scene or copied
    // earlier; this keeps a forced Init from adding duplicates.
    if (!source || source == this || !Categories.empty() || !content) return;
    // Empty entries are dropped, so positions here can differ from those in the source list.
    for (const auto& category : source->Categories)
        if (category)
            Categories.emplace_back(platform::Object::Instantiate(category.Get(), content));
    platform::RectTransform* sourceContent =
        source->RectTransform ? source->RectTransform->content() : nullptr;
    // The content takes the source's size as well, so the scroll range fits the copied column.
    if (sourceContent) content->SetSizeDelta(sourceContent->sizeDelta());
}

void UIStoreController::BindEvents() {
    // The event belongs to the class, not to one details window, so a purchase made in any of them
    // arrives here. UnBindEvents must name the same object and method to remove the subscription.
    UIStoreItemDetailsController::OnBuyFinished.Subscribe(this,
                                                          &UIStoreController::HandleBuyedProduct);
}

void UIStoreController::UnBindEvents() {
    UIStoreItemDetailsController::OnBuyFinished.Unsubscribe(this,
                                                            &UIStoreController::HandleBuyedProduct);
}

void UIStoreController::InitCategories(bool /*forceLoad*/) {
    for (const auto& category : Categories) {
        if (!category) continue;
        // Set before Init, since the category copies this reference into its tiles while
        // initialising.
        category->ParentController = this;
        // Forced because an initialised category would otherwise return at once and keep its old
        // items and prices.
        category->Init(true);
    }
    if (ButtonGoods) ButtonGoods->SetIsOn(true);
}

// Sets the active state of every category, so one hidden earlier comes back, and returns the
// scroll view to the top.
void UIStoreController::ShowGoods() {
    for (const auto& category : Categories)
        if (category)
            category->gameObject()->SetActive(category->StoreCategory !=
                                              static_cast<int>(VortaStoreItemType::SoftCoins));
    if (RectTransform) RectTransform->SetVerticalNormalizedPosition(kScrollTop);
}

void UIStoreController::AnimIn() {
    if (auto* animator = Animator.Get()) {
        // Clears triggers left from an earlier turn, so a pending "Out" cannot play after this
        // "In".
        animator->ResetTrigger(TRIGGER_IN);
        animator->ResetTrigger(TRIGGER_OUT);
        // The animator is enabled before the trigger is set, so that it can act on it.
        animator->SetEnabled(true);
        animator->SetTrigger(TRIGGER_IN);
    }
    ShowBody(true);
}

void UIStoreController::AnimOut() {
    if (auto* animator = Animator.Get()) {
        animator->SetEnabled(true);
        animator->SetTrigger(TRIGGER_OUT);
    }
    // The body is hidden at once, without waiting for the animation to end.
    ShowBody(false);
}

void UIStoreController::ShowBody(bool show) {
    if (BodyContainer) BodyContainer->gameObject()->SetActive(show);
}

void UIStoreController::HandleBuyedProduct() {
    // Must be forced: the window is already initialised, and an unforced call would leave the old
    // balance and prices on screen.
    Init(true);
}

void UIStoreController::Exit() {
    ClosePopUp(false);
}

void UIStoreController::ShowStoreSection(int section) {
    // Other section numbers are ignored and leave the view as it is.
    if (section == kGoodsSection) ShowGoods();
}

}  // namespace Vorta
