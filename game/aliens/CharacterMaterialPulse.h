#pragma once

#include <string>

#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// The glow the skills put on a character's body: a tint colour and a strength on the first
// material of its skinned mesh with a given shader, the strength pulsing as a triangle wave
// between 0 and a peak at one unit a second. A character without that material is left alone.
class CharacterMaterialPulse {
  public:
    static constexpr const char* COLOR_PARAM = "_hitcolor";
    static constexpr const char* ALPHA_PARAM = "_hit";

    // None without a character, a shader name or such a material.
    static platform::Material* Find(PlexaRunnerEngine::GameCharacter* character,
                                    const std::string& shader);
    // One step of the wave: up to the peak, then down to 0, and again.
    static void Advance(float& current, bool& glowingUp, float peak, float deltaTime);
    // Nothing without a material.
    static void Write(platform::Material* material, platform::Color color, float alpha);
    // The material's own tint into `color` and `alpha`; both left as they are without a material.
    static void Read(const platform::Material* material, platform::Color& color, float& alpha);
    // The skill's tint while `on`, else the one the skill keeps for its end.
    static void Tint(platform::Material* material, bool on, platform::Color skillColor,
                     float skillAlpha, platform::Color originalColor, float originalAlpha);
};

}  // namespace Vorta
