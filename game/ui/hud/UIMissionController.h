#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

// A short-lived notice over the run: a forced Init fills its text, plays its sound, fires its
// in trigger and starts its lifetime; when the lifetime runs out its object is destroyed. An
// unforced Init does nothing, so such a toast never removes itself. Without an animator set,
// the first one in its hierarchy (inactive objects included) is taken.
class UIMissionController : public UIBaseController {
    PLATFORM_TYPE(UIMissionController, UIBaseController)

  public:
    platform::Ref<platform::Text> MissionText;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::AudioClip> SFX;
    std::string IdleTriggerName = "in";
    std::string OutTriggerName = "out";
    // Seconds left to live once started.
    float AutoHideTime = 3.f;
    bool IsActive = false;

    void Update() override;
    // Fills the text; nothing in the base.
    virtual void LoadMission() {}
    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;

  protected:
    // Counts the lifetime down by the frame time while active; true on the frame it runs out,
    // which also ends IsActive.
    bool LifetimeRanOut();
    // Enables the animator, when there is one, and fires `trigger` on it.
    void FireTrigger(const std::string& trigger);
};

}  // namespace Vorta
