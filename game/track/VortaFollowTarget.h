#pragma once

#include "PlexaRunnerEngine/hero/FollowTarget.h"

namespace Vorta {

// The game's camera follow: a camera trigger can make it hold a height instead of following
// the hero's, and it never rises above a ceiling.
class VortaFollowTarget : public PlexaRunnerEngine::FollowTarget {
    PLATFORM_TYPE(VortaFollowTarget, PlexaRunnerEngine::FollowTarget)

  public:
    float MaxHeightToFollow = 20.f;
    // Follows the hero's height; when false it holds HoldCamera.
    bool MoveCamera = true;
    float HoldCamera = 0.f;

    void Update() override;
    void RestorePosition() override;
    virtual void CheckIfMaxHeightReached();
    virtual void OnMoveCamera(bool move, float yPos);

  private:
    // Eases towards the target's x and z plus the offset, at the given height.
    void EaseTowardsHeight(float height);
};

}  // namespace Vorta
