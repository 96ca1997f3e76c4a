/*
 * Ends the level with an unconditional restart into the map section, passing the pop-up to open
 * there as a number.
 */
#include "game/track/SpecialActionsFinishLevel120.h"

#include "game/flow/VortaGameManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel120, "Vorta.SpecialActionsFinishLevel120") {
    using Vorta::SpecialActionsFinishLevel120;
    // The class derives straight from SpecialActions, so it registers these fields itself instead
    // of inheriting them from level 1's finish.
    type.Field("NextLevelId", &SpecialActionsFinishLevel120::NextLevelId);
    type.Field("MustShowExperienceScreen", &SpecialActionsFinishLevel120::MustShowExperienceScreen);
    type.Field("MustGoToNextLevel", &SpecialActionsFinishLevel120::MustGoToNextLevel);
}

namespace Vorta {

namespace {

constexpr int kMapSection = 1;

}  // namespace

bool SpecialActionsFinishLevel120::FinishLevelAction() {
    platform::Require(VortaGameManager::Instance())
        ->RestartGameWithParameters(kMapSection, int(VortaPopUpType::NoMoreLevels));
    return true;
}

}  // namespace Vorta
