#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace PlexaRunnerEngine {
class PlayerState;
}

namespace Vorta {

// Spins the rolling alien's ball at the speed each hero state asks for it.
class VortaRollosaurRollSpeedController : public platform::Behaviour {
    PLATFORM_TYPE(VortaRollosaurRollSpeedController, platform::Behaviour)

  public:
    static constexpr const char* SPEED_PROPERTY = "_Speed";

    // The parameter a state's tuning list names for this alien.
    std::string ParameterId = "RollSpeed";
    platform::Ref<platform::Renderer> RollosaurRenderer;
    platform::Ref<platform::Material> rollosaurMaterial;
    float defaultSpeed = 0.f;
    float currentSpeed = 0.f;
    bool IsInitialized = false;

    virtual void Init();
    void OnDestroy() override;
    // A state tuned for the game sets its value for this alien, when it lists one; any other
    // state brings the speed back to the model's own.
    virtual void HandleOnPlayerStateStarted(PlexaRunnerEngine::PlayerState* state);

  private:
    void SetSpeed(float speed);
};

}  // namespace Vorta
