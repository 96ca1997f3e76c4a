/*
 * Fills one achievement row from a data record. Init settles the completed state, writes the two
 * texts and passes the same record on to ShowPicture and ShowProgress. The completed state is
 * asked of the player manager, while the bar and the counter use the progress the record reports.
 * The record is not kept, so later progress shows only after another Init.
 */
#include "game/ui/menus/UIHUDAchievementItemController.h"

#include "game/flow/VortaPlayerManager.h"
#include "game/services/SpriteAtlas.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::UIHUDAchievementItemController, "Vorta.UIHUDAchievementItemController") {
    using Vorta::UIHUDAchievementItemController;
    type.Field("Title", &UIHUDAchievementItemController::Title);
    type.Field("Description", &UIHUDAchievementItemController::Description);
    type.Field("CompletedBG", &UIHUDAchievementItemController::CompletedBG);
    type.Field("ImageAchievement", &UIHUDAchievementItemController::ImageAchievement);
    type.Field("ProgressFillImage", &UIHUDAchievementItemController::ProgressFillImage);
    type.Field("ProgressText", &UIHUDAchievementItemController::ProgressText);
}

namespace Vorta {

void UIHUDAchievementItemController::Init(const ArchievementsData& data) {
    auto* players = VortaPlayerManager::Instance();
    // Without a player manager the row counts as not completed and its background is hidden.
    isCompleted = players && players->CheckArchievementCompleted(data.Id);
    if (auto* background = CompletedBG.Get()) background->SetActive(isCompleted);
    if (auto* title = Title.Get()) title->SetText(platform::Localization::Get(data.Title));
    if (auto* description = Description.Get())
        description->SetText(platform::TextFormat::Format(
            platform::Localization::Get(data.Description), data.Amount));
    ShowPicture(data);
    ShowProgress(data);
}

void UIHUDAchievementItemController::ShowPicture(const ArchievementsData& data) {
    platform::Image* image = ImageAchievement.Get();
    auto* sprites = SpriteProvider::Instance();
    if (!image || !sprites) return;
    if (platform::Sprite* sprite =
            sprites->GetAtlasSprite(static_cast<SpriteAtlas>(data.Atlas), data.ImageName))
        image->SetSprite(sprite);
}

void UIHUDAchievementItemController::ShowProgress(const ArchievementsData& data) {
    // The bar takes the plain ratio: progress 30 of an amount of 40 gives 0.75. The division is
    // reached only for a positive amount.
    const float progress = data.GetCurrentProgress();
    // An amount of zero is reached from the start.
    if (auto* fill = ProgressFillImage.Get())
        fill->SetFillAmount(data.Amount > 0.f ? progress / data.Amount : 1.f);
    // The cast drops the fraction, so a progress of 2.9 is shown as 2 and a goal is not displayed
    // as reached early.
    if (auto* text = ProgressText.Get())
        text->SetText(
            platform::TextFormat::Format(PROGRESS_FORMAT, static_cast<int>(progress), data.Amount));
}

}  // namespace Vorta
