#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// Opens a branch of the track for the characters it accepts: the hero's touch or entry
// remembers an accepted character and the module he is on, the launch asks the module
// generator for the path.
class AlternativePathActivatorTrigger : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(AlternativePathActivatorTrigger, PlexaRunnerEngine::TriggerModuleObject)

  public:
    int AlternativePathIndexToActivate = 0;
    // Character ids that open the path; none listed means every character.
    std::vector<std::string> ValidCharacters;
    platform::Ref<PlexaRunnerEngine::GameCharacter> CurrentCharacter;
    platform::Ref<PlexaRunnerEngine::Module> CurrentModule;

    void Awake() override;
    void Collide(const platform::ControllerColliderHit& hit) override;
    void Collide(platform::Collider* collider) override;
    void LaunchTrigger() override;
    virtual void CheckAlternativePathActivation(PlexaRunnerEngine::PlayerController* controller);
    virtual bool IsCorrectCharacter(PlexaRunnerEngine::GameCharacter* character);
    virtual PlexaRunnerEngine::Module* GetCurrentModule();
    virtual void LoadAlternativePathConfig(PlexaRunnerEngine::GameCharacter* character);
    virtual void ActivateAlternativePath();

  private:
    void DisableOwnCollider();
};

}  // namespace Vorta
