#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/BoosterData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Base of every booster template: the copy under the playing character finds its record by
// id and starts its effect.
class GameBooster : public platform::Behaviour {
    PLATFORM_TYPE(GameBooster, platform::Behaviour)

  public:
    std::string Id;
    // None when the catalogue has no record of Id.
    std::shared_ptr<BoosterData> Data;

    virtual void Init();
    virtual void UseBooster();
    virtual void DisableBooster();

  protected:
    // The record the effect reads; without one, logs it once and answers false.
    bool HasRecord();
    // Under the hero controller's own object at its origin, not under the form playing now.
    void PlaceUnderHero();

  private:
    bool missingLogged_ = false;
};

}  // namespace PlexaRunnerEngine
