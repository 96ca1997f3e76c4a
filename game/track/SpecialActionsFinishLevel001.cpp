/*
 * Ends a level by handing the story scene a cinematic, the mode to enter after it and the level to
 * load there, while classes built on this one change only the cinematic or the conditions.
 */
#include "game/track/SpecialActionsFinishLevel001.h"

#include "game/progression/VortaStoryGameMode.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel001, "Vorta.SpecialActionsFinishLevel001") {
    using Vorta::SpecialActionsFinishLevel001;
    type.Field("NextLevelId", &SpecialActionsFinishLevel001::NextLevelId);
    type.Field("CinematicId", &SpecialActionsFinishLevel001::CinematicId);
    type.Field("MustShowExperienceScreen", &SpecialActionsFinishLevel001::MustShowExperienceScreen);
    type.Field("MustGoToNextLevel", &SpecialActionsFinishLevel001::MustGoToNextLevel);
}

namespace Vorta {

namespace {

constexpr int kGameplayMode = 3;

}  // namespace

bool SpecialActionsFinishLevel001::FinishLevelAction() {
    // Returning false tells the caller that no finish was started.
    if (NextLevelId.empty()) return false;
    ShowStory();
    return true;
}

void SpecialActionsFinishLevel001::ShowStory() {
    VortaStoryGameMode::ShowStoryScene(CinematicId, kGameplayMode, NextLevelId);
}

}  // namespace Vorta
