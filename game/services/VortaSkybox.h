#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// A level's sky: it stays a fixed distance ahead of the hero, gives the scene its fog colour
// and plays its ambience quietly while sound is on.
class VortaSkybox : public platform::Behaviour {
    PLATFORM_TYPE(VortaSkybox, platform::Behaviour)

    // The ambience is kept well under the effects.
    static constexpr float AMBIENCE_VOLUME = 0.1f;

    platform::Ref<platform::Transform> TargetTransform;
    // Its z is the distance held ahead of the hero.
    platform::Vector3 Offset{0.f, 0.f, 0.f};
    platform::Color FogColor{0.5f, 0.5f, 0.5f, 1.f};
    platform::Color CharactersAmbientColor{1.f, 1.f, 1.f, 1.f};
    bool ApplyAmbientColorToCharacters = false;
    platform::Ref<platform::AudioSource> audiosource;
    bool IsInitialized = false;

    // The target is taken and the skybox moved to the origin once (or when forced).
    virtual void Init(bool forceLoad);
    // The hero controller's transform, when there is one.
    virtual void LoadTargetTransform();
    virtual void ApplyFogColor();
    // The ambience follows the saved sound switch.
    void CheckSound();
    void LateUpdate() override;
};

}  // namespace Vorta
