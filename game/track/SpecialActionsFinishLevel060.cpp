/*
 * Ends a boss level with either the story or a restart into the map, and reports the finish as
 * handled both ways.
 */
#include "game/track/SpecialActionsFinishLevel060.h"

#include "game/flow/VortaGameManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel060, "Vorta.SpecialActionsFinishLevel060") {}

namespace Vorta {

namespace {

constexpr int kMapSection = 1;

}  // namespace

bool SpecialActionsFinishLevel060::FinishLevelAction() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    auto* levels = dynamic_cast<VortaLevelManager*>(game->LevelManager());
    // A level manager of another type casts to null and counts as locked, so the map opens instead
    // of the story.
    if (!NextLevelId.empty() && levels && !levels->IsLevelLocked(NextLevelId)) {
        ShowStory();
        return true;
    }
    game->RestartGameWithParameters(kMapSection, int(VortaPopUpType::NoMoreLevels));
    return true;
}

}  // namespace Vorta
