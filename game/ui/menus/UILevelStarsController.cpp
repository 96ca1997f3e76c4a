/*
 * Works out a star count for one level and paints it on a background and three star images. Init
 * runs LoadStarCount first, and InitControllers then reads StarCount to choose between hiding the
 * stars and showing background, stars and inner image. Painting is not purely visual: the
 * three-star background also registers a chest with the score manager.
 */
#include "game/ui/menus/UILevelStarsController.h"

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/progression/MissionManager.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UILevelStarsController, "Vorta.UILevelStarsController") {
    using Vorta::UILevelStarsController;
    type.Field("Star01", &UILevelStarsController::Star01);
    type.Field("Star02", &UILevelStarsController::Star02);
    type.Field("Star03", &UILevelStarsController::Star03);
    type.Field("Background", &UILevelStarsController::Background);
    type.Field("InnerImage", &UILevelStarsController::InnerImage);
    type.Field("ZeroStarsBackground", &UILevelStarsController::ZeroStarsBackground);
    type.Field("OneStarBackground", &UILevelStarsController::OneStarBackground);
    type.Field("TwoStarsBackground", &UILevelStarsController::TwoStarsBackground);
    type.Field("ThreeStarsBackground", &UILevelStarsController::ThreeStarsBackground);
    type.Field("StarOn", &UILevelStarsController::StarOn);
    type.Field("StarOff", &UILevelStarsController::StarOff);
    type.Field("UseMissionControllers", &UILevelStarsController::UseMissionControllers);
    type.Field("LevelId", &UILevelStarsController::LevelId);
    type.Field("StarCount", &UILevelStarsController::StarCount);
}

namespace Vorta {

void UILevelStarsController::Init(bool forceLoad) {
    // The count has to be in place before InitControllers runs, which takes StarCount as it finds
    // it.
    LoadStarCount();
    UIBaseController::Init(forceLoad);
}

void UILevelStarsController::InitControllers(bool) {
    // Returning here also skips ShowBackground, so a zero count leaves the background's sprite as
    // it was.
    if (StarCount == 0) {
        HideStars(true);
        return;
    }
    ShowBackground(StarCount);
    ShowStars(StarCount);
    ShowInnerImage(StarCount);
}

void UILevelStarsController::ShowBackground(int starCount) {
    if (!Background) return;
    if (starCount <= 0) {
        Background->SetOverrideSprite(ZeroStarsBackground.Get());
    } else if (starCount == 1) {
        Background->SetOverrideSprite(OneStarBackground.Get());
    } else if (starCount == 2) {
        Background->SetOverrideSprite(TwoStarsBackground.Get());
    } else {
        // Takes three and anything above.
        Background->SetOverrideSprite(ThreeStarsBackground.Get());
        VortaGameManager* game = VortaGameManager::Instance();
        // Reached only when a Background image is set, since the method returns at its top without
        // one. Each call with three or more stars calls Add3StarsChest again.
        platform::Require(game ? game->VortaScoreManager() : nullptr)->Add3StarsChest();
    }
}

void UILevelStarsController::HideStars(bool hide) {
    for (platform::Image* star : {Star01.Get(), Star02.Get(), Star03.Get()})
        if (star) star->gameObject()->SetActive(!hide);
}

void UILevelStarsController::ShowStars(int starCount) {
    // Brings back images that an earlier zero count switched off.
    HideStars(false);
    // Each star compares the count with its own threshold: a count of 2 passes > 0 and > 1 but not
    // > 2, giving on, on, off.
    ShowStar(Star01.Get(), starCount > 0);
    ShowStar(Star02.Get(), starCount > 1);
    ShowStar(Star03.Get(), starCount > 2);
}

void UILevelStarsController::ShowStar(platform::Image* image, bool show) {
    if (!image) return;
    image->gameObject()->SetActive(true);
    // An unearned star stays visible with the StarOff sprite; hiding is left to HideStars.
    image->SetOverrideSprite(show ? StarOn.Get() : StarOff.Get());
}

void UILevelStarsController::LoadStarCount() {
    // Reset first, so the early return for a missing game manager or a locked level leaves zero
    // rather than the previous count.
    StarCount = 0;
    VortaGameManager* game = VortaGameManager::Instance();
    if (!game || platform::Require(game->VortaLevelManager())->IsLevelLocked(LevelId)) return;
    if (UseMissionControllers) {
        // This count comes from the mission manager without the level id; LevelId matters on this
        // path only for the lock check above.
        StarCount = platform::Require(game->MissionManager())->GetCurrentMissionsCompleted();
        return;
    }
    const auto saved = platform::Require(game->VortaPlayerManager())->GetLevelPlayerData(LevelId);
    // A level with no saved record counts as zero stars.
    StarCount = saved ? saved->Stars : 0;
}

}  // namespace Vorta
