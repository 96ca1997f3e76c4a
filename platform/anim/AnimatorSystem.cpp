/*
 * Steps the active, enabled animators with one shared frame delta, from a list gathered before the
 * first step, so an animator created by a callback waits for a later pass.
 */
#include "platform/anim/AnimatorSystem.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(AnimatorSystem, 40);

void AnimatorSystem::OnAfterUpdate() {
    // Held weakly: an animator's callbacks may destroy other animators.
    const std::vector<Animator*> found = World::Current().FindObjectsOfType<Animator>();
    std::vector<Ref<Animator>> animators(found.begin(), found.end());
    const float delta = Time::deltaTime();
    for (const auto& animator : animators)
        if (animator && animator->isActiveAndEnabled()) animator->Step(delta);
}

}  // namespace platform
