#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

namespace Vorta {

// Raises the three crystals inside the big robot when the hero runs through; a missing
// crystal is skipped.
class BossInitCristalsTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(BossInitCristalsTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    static constexpr const char* RAISE_TRIGGER = "GoUp";

    platform::Ref<platform::Animator> CristalRightAnimator;
    platform::Ref<platform::Animator> CristalLeftAnimator;
    platform::Ref<platform::Animator> CristalCenterAnimator;

    void LaunchTrigger() override;
};

}  // namespace Vorta
