#pragma once

#include <memory>
#include <string>

#include "game/ui/hud/UIMissionController.h"

namespace Vorta {

class ArchievementsData;

// The notice of a completed achievement, created by the achievements manager from its
// template, given the achievement's id and started with a forced Init. It shows the
// achievement's title as the active language's table has it, unspaced; an id the manager does
// not know leaves the text as authored. When its lifetime runs out it fires its out trigger and
// is destroyed once an animation of it reports its end (the out state's listener), or at once
// without an animator.
class UIArchievementMissionController : public UIMissionController {
    PLATFORM_TYPE(UIArchievementMissionController, UIMissionController)

  public:
    std::string ArchievementID;

    // None without the achievements manager or for an id it does not know.
    virtual std::shared_ptr<ArchievementsData> GetArchievementData(const std::string& id);
    void OnAnimationFinishedCallback(platform::Animator& animator,
                                     const platform::AnimatorStateInfo& stateInfo,
                                     int layerIndex) override;
    void Init(bool forceLoad) override;
    void Update() override;
    void LoadMission() override;
};

}  // namespace Vorta
