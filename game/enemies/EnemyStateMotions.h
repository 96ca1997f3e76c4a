#pragma once

#include <cstddef>

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/core/GameObject.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// What the game's enemy states share: turning the model gradually and firing a trigger picked
// by index.

// Turns `model` a `fraction` of the way towards looking at the world point `point`.
void TurnModelTowards(platform::GameObject* model, platform::Vector3 point, float fraction);
// Fires the state's trigger at `index`; nothing without an animator, past the list's end or
// for an empty name.
void FireTriggerAt(const PlexaRunnerEngine::EnemyState& state, std::size_t index);
// The hero's first active state, -1 without a hero or state.
int HeroStateId(const PlexaRunnerEngine::EnemyState& state);

}  // namespace Vorta
