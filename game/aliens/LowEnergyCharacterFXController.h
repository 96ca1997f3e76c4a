#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

// Warns that a transformation runs out: the alien's body flashes in a tint, faster and faster,
// from the device's ending notice until the transformation is over.
class LowEnergyCharacterFXController : public platform::Behaviour {
    PLATFORM_TYPE(LowEnergyCharacterFXController, platform::Behaviour)

  public:
    static constexpr const char* DEFAULT_MATERIAL_NAME = "Shader Forge/shd_halflambert";
    static constexpr const char* MATERIAL_COLOR_PARAM_NAME = "_hitcolor";
    static constexpr const char* MATERIAL_ALPHA_PARAM_NAME = "_hit";
    // Each flash is this share of the one before, never shorter than a frame.
    static constexpr float GLOW_SPEED_UP = 0.9f;
    static constexpr float MIN_TIME_BETWEEN_GLOW = 0.025f;

    // The first flash's length and the pause after it.
    float TimeBetweenGlow = 0.25f;
    // Shader of the body material that is tinted.
    std::string EffectMaterialName = DEFAULT_MATERIAL_NAME;
    platform::Color EffectMaterialColor{1.f, 0.f, 0.f, 1.f};
    float EffectMaterialColorAlpha = 0.8f;
    // Searched when the object's own skinned mesh has no such material.
    platform::Ref<platform::SkinnedMeshRenderer> Mesh;
    platform::Color OriginalMaterialColor{1.f, 1.f, 1.f, 1.f};

    void OnEnable() override;
    void OnDisable() override;
    // None when neither mesh has a material of that shader.
    virtual platform::Material* GetCharacterMaterial();
    virtual void LowPowerEffectInit();
    // Stops the flashing and takes the tint off at once.
    virtual void RestoreEffect(PlexaRunnerEngine::GameCharacter* character);
    virtual platform::Routine LowPowerEffectCoroutine();

    // The length of the flash under way.
    float CurrentTimeBetweenGlow() const { return currentTimeBetweenGlow_; }

  private:
    float currentTimeBetweenGlow_ = 0.f;
};

}  // namespace Vorta
