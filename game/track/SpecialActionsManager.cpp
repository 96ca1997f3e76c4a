/*
 * Finds the special action for a level id, with one shared search over two separate lists, one for
 * starts and one for finishes.
 */
#include "game/track/SpecialActionsManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsManager, "Vorta.SpecialActionsManager") {
    using Vorta::SpecialActionsManager;
    type.Field("SpecialInitActions", &SpecialActionsManager::SpecialInitActions);
    type.Field("SpecialFinishActions", &SpecialActionsManager::SpecialFinishActions);
}

namespace Vorta {

SpecialActions* SpecialActionsManager::GetSpecialInitActionByLevel(const std::string& levelId) {
    return LastOfLevel(SpecialInitActions, levelId);
}

SpecialActions* SpecialActionsManager::GetSpecialFinishActionByLevel(const std::string& levelId) {
    return LastOfLevel(SpecialFinishActions, levelId);
}

SpecialActions* SpecialActionsManager::LastOfLevel(
    const std::vector<platform::Ref<SpecialActions>>& actions, const std::string& levelId) {
    SpecialActions* found = nullptr;
    // The loop runs on after a match, so a later entry overrides an earlier one: with A and B both
    // listed for a level, B is returned. Empty references are skipped.
    for (const auto& action : actions)
        if (action && action->AffectedLevelId == levelId) found = action.Get();
    return found;
}

}  // namespace Vorta
