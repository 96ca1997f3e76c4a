/*
 * Passes a scene object's list of sound records to the game's sound manager when the object wakes,
 * then removes the component whether or not anything was registered.
 */
#include "game/services/SoundRegister.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "game/services/VortaSoundManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SoundRegister, "Vorta.SoundRegister") {
    type.Field("registerSoundsList", &Vorta::SoundRegister::registerSoundsList);
    type.Field("registerOnAwake", &Vorta::SoundRegister::registerOnAwake);
}

namespace Vorta {

void SoundRegister::Awake() {
    if (registerOnAwake) RegisterSounds();
    platform::Object::Destroy(this);
}

void SoundRegister::RegisterSounds() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    // The cast gives null when the manager is absent or of another type; the list is then skipped
    // without an error.
    auto* sounds = game ? dynamic_cast<VortaSoundManager*>(game->SoundManager()) : nullptr;
    if (!sounds) return;
    for (const auto& record : registerSoundsList) sounds->RegisterSound(record, true);
}

}  // namespace Vorta
