/*
 * Small stateless helpers that enemy states call with themselves or their model. They reach the
 * animator and the hero through the state's EnemyController and check each link on the way, so a
 * state without a controller is accepted.
 */
#include "game/enemies/EnemyStateMotions.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"

namespace Vorta {

void TurnModelTowards(platform::GameObject* model, platform::Vector3 point, float fraction) {
    if (!model) return;
    platform::Transform* turned = model->transform();
    // The direction runs from the model to the point and keeps the height difference, so a point
    // above or below also tilts the model.
    const platform::Quaternion facing = platform::LookRotation(point - turned->position());
    // The fraction applies to the angle still left: with 0.5, a 90 degree turn leaves 45 after one
    // call and 22.5 after two.
    turned->SetRotation(platform::Slerp(turned->rotation(), facing, fraction));
}

void FireTriggerAt(const PlexaRunnerEngine::EnemyState& state, std::size_t index) {
    const auto* enemy = state.EnemyController.Get();
    platform::Animator* animator = enemy ? enemy->Animator.Get() : nullptr;
    if (!animator || index >= state.AnimationTriggers.size()) return;
    const std::string& trigger = state.AnimationTriggers[index];
    if (!trigger.empty()) animator->SetTrigger(trigger);
}

int HeroStateId(const PlexaRunnerEngine::EnemyState& state) {
    const auto* enemy = state.EnemyController.Get();
    const PlexaRunnerEngine::PlayerController* hero = enemy ? enemy->Player.Get() : nullptr;
    // Just the front entry is read; states active behind it do not show in the result.
    if (!hero || hero->ActiveStates.empty() || !hero->ActiveStates.front()) return -1;
    return hero->ActiveStates.front()->Id;
}

}  // namespace Vorta
