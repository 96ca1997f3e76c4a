#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"

namespace Vorta {

class UISettingsOptionController;

// A level's sky: it stays a fixed distance ahead of the hero, gives the scene its fog colour
// and plays its ambience quietly while sound is on; the sound toggle of the settings takes
// effect at once. Its tints go only to materials that have the named colour parameter; a
// skybox without an ambience source only sets the fog.
class VortaSkybox : public platform::Behaviour {
    PLATFORM_TYPE(VortaSkybox, platform::Behaviour)

  public:
    // The ambience is kept well under the effects.
    static constexpr float AMBIENCE_VOLUME = 0.1f;
    static constexpr const char* DEFAULT_AMBIENT_PARAMETER = "_AmbientTint";

    platform::Ref<platform::Transform> TargetTransform;
    // Its z is the distance held ahead of the hero.
    platform::Vector3 Offset{0.f, 0.f, 0.f};
    platform::Color FogColor{0.5f, 0.5f, 0.5f, 1.f};
    platform::Color GenericAmbientColor{1.f, 1.f, 1.f, 1.f};
    platform::Color CharactersAmbientColor{1.f, 1.f, 1.f, 1.f};
    bool ApplyGenericAmbientColor = false;
    bool ApplyAmbientColorToCharacters = false;
    std::string GenericAmbientColorMaterialParameterName = DEFAULT_AMBIENT_PARAMETER;
    std::string CharactersAmbientColorMaterialParameterName = DEFAULT_AMBIENT_PARAMETER;
    std::vector<platform::Ref<platform::Material>> GenericMaterials;
    std::vector<platform::Ref<platform::Material>> CharacterMaterials;
    platform::Ref<platform::AudioSource> audiosource;
    bool IsInitialized = false;

    // The target is taken and the skybox moved to the origin once (or when forced).
    virtual void Init(bool forceLoad);
    void OnEnable() override;
    void OnDisable() override;
    // The hero controller's transform, when there is one.
    virtual void LoadTargetTransform();
    virtual void ApplyFogColor();
    // Each side's tint, when it is switched on, has materials and names a parameter.
    virtual void ApplyAmbientColor();
    // The sound toggle sets the ambience to its new state; anything else (no option, another
    // toggle) to the saved sound switch.
    void CheckSound(UISettingsOptionController* option, bool value);
    void LateUpdate() override;

  private:
    int settingToken_ = 0;
};

}  // namespace Vorta
