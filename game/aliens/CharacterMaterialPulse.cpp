/*
 * Finds a character's material by its shader and reads, writes and pulses its tint. The functions
 * share no state: the caller keeps the material, the strength and the direction of the wave and
 * passes them in. `Advance` only changes those numbers, so a step becomes visible when `Write` or
 * `Tint` puts the strength on the material.
 */
#include "game/aliens/CharacterMaterialPulse.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Vorta {

platform::Material* CharacterMaterialPulse::Find(PlexaRunnerEngine::GameCharacter* character,
                                                 const std::string& shader) {
    if (shader.empty() || !character) return nullptr;
    auto* mesh = character->GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    if (!mesh) return nullptr;
    for (platform::Material* material : mesh->materials())
        if (material && material->shader() == shader) return material;
    return nullptr;
}

// A step past either end is cut off there, not reflected: going up from 0.9 with a peak of 1 and a
// step of 0.3 gives 1, and the next call goes down. At 0 the direction turns again, so a full wave
// lasts about twice the peak in seconds.
void CharacterMaterialPulse::Advance(float& current, bool& glowingUp, float peak, float deltaTime) {
    if (glowingUp) {
        current += deltaTime;
        if (current >= peak) {
            current = peak;
            glowingUp = false;
        }
    } else {
        current -= deltaTime;
        if (current <= 0.f) {
            current = 0.f;
            glowingUp = true;
        }
    }
}

void CharacterMaterialPulse::Write(platform::Material* material, platform::Color color,
                                   float alpha) {
    if (!material) return;
    material->SetFloat(ALPHA_PARAM, alpha);
    material->SetColor(COLOR_PARAM, color);
}

void CharacterMaterialPulse::Read(const platform::Material* material, platform::Color& color,
                                  float& alpha) {
    if (!material) return;
    color = material->GetColor(COLOR_PARAM);
    alpha = material->GetFloat(ALPHA_PARAM);
}

void CharacterMaterialPulse::Tint(platform::Material* material, bool on, platform::Color skillColor,
                                  float skillAlpha, platform::Color originalColor,
                                  float originalAlpha) {
    if (on)
        Write(material, skillColor, skillAlpha);
    else
        Write(material, originalColor, originalAlpha);
}

}  // namespace Vorta
