#pragma once

#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaBigBotLegEnemyController;

// Base of the big robot's leg states: one of its clips plays at each start, and the hero's blows
// do nothing to the leg through its state.
class VortaBigBotLegState : public PlexaRunnerEngine::EnemyState {
    PLATFORM_TYPE(VortaBigBotLegState, PlexaRunnerEngine::EnemyState)

  public:
    std::vector<platform::Ref<platform::AudioClip>> SFXList;

    void OnHitPlayer(bool /*applyPushIfPossible*/) override {}
    void StartState() override;

  protected:
    // The leg this state runs on; none for another enemy or none.
    VortaBigBotLegEnemyController* Leg() const;
    // Shows the leg and its shadow, each when there.
    void ShowLeg() const;
    // The leg model's transform; none without one.
    platform::Transform* LegModel() const;
    static void PlayLegSound(platform::AudioClip* clip);
};

}  // namespace Vorta
