#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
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
    // Close enough to the asked speed to take it and stop easing.
    static constexpr float SPEED_TOLERANCE = 0.001f;

    // The parameter a state's tuning list names for this alien.
    std::string ParameterId = "RollSpeed";
    platform::Ref<platform::Renderer> RollosaurRenderer;
    platform::Ref<platform::Material> rollosaurMaterial;
    float defaultSpeed = 0.f;
    float currentSpeed = 0.f;
    // Share of the remaining difference eased away per second.
    float changeSpeed = 0.5f;
    bool IsInitialized = false;

    virtual void Init();
    void OnDestroy() override;
    // A state tuned for the game sets its value for this alien, when it lists one; any other
    // state brings the speed back to the model's own.
    virtual void HandleOnPlayerStateStarted(PlexaRunnerEngine::PlayerState* state);
    // Eases the speed to `newValue` frame by frame, replacing an easing under way; nothing
    // before Init or without a material.
    virtual void ChangeParameter(float newValue);

  private:
    void SetSpeed(float speed);
    platform::Routine ChangeParameterRoutine(float newValue);

    platform::RoutineHandle changing_;
};

}  // namespace Vorta
