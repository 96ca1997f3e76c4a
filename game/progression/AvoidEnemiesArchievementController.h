/*
 * Declares an achievement tracker without state of its own: it overrides the pair that binds
 * events and adds the handler they attach, one credit per event.
 */
#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "game/progression/ArchievementController.h"

namespace Vorta {

// Counts the enemies the hero got past.
class AvoidEnemiesArchievementController : public ArchievementController {
    PLATFORM_TYPE(AvoidEnemiesArchievementController, ArchievementController)

  public:
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void DestructibleObject_OnAvoided(PlexaRunnerEngine::DestructibleObject* avoided);
};

}  // namespace Vorta
