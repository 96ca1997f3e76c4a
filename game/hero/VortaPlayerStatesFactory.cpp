/*
 * Chooses one state among templates that share an id. A single pass sorts them by config into
 * lists, which are then tried in order: fixed to the current character, free ones for skill use,
 * general ones. Within a list the earlier candidate wins, so the order of the templates matters.
 */
#include "game/hero/VortaPlayerStatesFactory.h"

#include <algorithm>
#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaPlayerStatesFactory, "Vorta.VortaPlayerStatesFactory") {}

namespace Vorta {

using PlexaRunnerEngine::CharacterSkillState;
using PlexaRunnerEngine::PlayerState;

PlayerState* VortaPlayerStatesFactory::SelectCorrectState(
    const std::vector<PlayerState*>& candidates, PlexaRunnerEngine::PlayerController* controller) {
    // The base rule takes the empty list too, so candidates.front() at the end has an element.
    if (candidates.size() < 2)
        return PlayerStatesFactory::SelectCorrectState(candidates, controller);
    const auto* character = controller ? controller->CurrentCharacter.Get() : nullptr;
    const bool skillInUse = character && character->SpecialSkill &&
                            character->SpecialSkill->CurrentState == CharacterSkillState::Using;
    const std::string charId = character ? character->Id : std::string();

    std::vector<PlayerState*> fixed, general, freeSkill;
    for (PlayerState* candidate : candidates) {
        const auto* config =
            dynamic_cast<const VortaPlayerStateConfig*>(candidate->StateConfig.Get());
        // A template with another config type joins no list; it can be returned only by the last
        // fallback, when it comes first.
        if (!config) continue;
        const auto& ids = config->FixedCharacterIdList;
        const bool forThisCharacter = std::find(ids.begin(), ids.end(), charId) != ids.end();
        if (config->UseOnlyWithFixedCharacters && forThisCharacter &&
            (!config->UseWithSkill || skillInUse)) {
            fixed.push_back(candidate);
            general.push_back(candidate);
        } else if (!config->UseOnlyWithFixedCharacters) {
            general.push_back(candidate);
        }
        // Such a template is already in the general list; this one lifts it over earlier entries.
        // With A plain and B for skill use, B wins while the skill runs and A, being first, when
        // it does not.
        if (skillInUse && config->UseWithSkill && !config->UseOnlyWithFixedCharacters &&
            ids.empty())
            freeSkill.push_back(candidate);
    }
    if (!fixed.empty()) {
        for (PlayerState* candidate : fixed)
            if (skillInUse &&
                static_cast<const VortaPlayerStateConfig*>(candidate->StateConfig.Get())
                    ->UseWithSkill)
                return candidate;
        return fixed.front();
    }
    if (!freeSkill.empty()) return freeSkill.front();
    return general.empty() ? candidates.front() : general.front();
}

}  // namespace Vorta
