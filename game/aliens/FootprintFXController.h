#pragma once

#include <string>

#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// Prints the current character's footprints; each shows for a moment. Animation events call
// the show operations by name as the feet touch the ground.
class FootprintFXController : public platform::Behaviour {
    PLATFORM_TYPE(FootprintFXController, platform::Behaviour)

  public:
    static constexpr const char* DEFAULT_FOOTPRINT_LEFT_NAME = "footprint_left";
    static constexpr const char* DEFAULT_FOOTPRINT_RIGHT_NAME = "footprint_right";
    static constexpr float FOOTPRINT_TIME = 0.3f;

    std::string FootprintLeftFXName = DEFAULT_FOOTPRINT_LEFT_NAME;
    std::string FootprintRightFXName = DEFAULT_FOOTPRINT_RIGHT_NAME;
    // The one last used.
    platform::Ref<PlexaRunnerEngine::CharacterParticlesController> Controller;
    platform::Ref<platform::ParticleSystem> ParticlesLeft;
    platform::Ref<platform::ParticleSystem> ParticlesRight;

    void ShowLeftFootprint();
    void HideLeftFootprint();
    void ShowRightFootprint();
    void HideRightFootprint();
    // The effect of that name of the hero's current character, played; none without one.
    platform::ParticleSystem* ShowFootprint(const std::string& footprintName);

  private:
    static void Hide(platform::ParticleSystem* particles);
};

}  // namespace Vorta
