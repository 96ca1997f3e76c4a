#pragma once

#include <memory>
#include <vector>

#include "game/services/SoundEffect.h"
#include "platform/core/Behaviour.h"

namespace Vorta {

// Sounds a scene object brings to the scene's sound manager; it removes itself once created.
class SoundRegister : public platform::Behaviour {
    PLATFORM_TYPE(SoundRegister, platform::Behaviour)

    std::vector<std::shared_ptr<SoundEffect>> registerSoundsList;
    bool registerOnAwake = false;

    void Awake() override;
    // In list order, each once.
    void RegisterSounds();
};

}  // namespace Vorta
