#pragma once

#include <string>

#include "game/track/SpecialActions.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// A boss level's start: the boss is placed on the track ahead of the hero.
class SpecialActionsInitLevel060 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsInitLevel060, SpecialActions)

  public:
    SpecialActionsInitLevel060() : SpecialActionsInitLevel060({1.5f, 3.f, 0.f}) {}

    // Resource path of the boss template.
    std::string BossPath;
    // How far ahead of the hero the boss appears.
    float IntantiateDistance = 0.f;

    void StartLevelAction() override;

  protected:
    // Where the boss stands relative to the hero, before the distance ahead.
    explicit SpecialActionsInitLevel060(platform::Vector3 bossOffset) : bossOffset_(bossOffset) {}

  private:
    platform::Vector3 bossOffset_;
};

}  // namespace Vorta
