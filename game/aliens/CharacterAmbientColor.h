#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/MathTypes.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

namespace Vorta {

// The ambient tint of the characters' materials: the one a level's environment gives them and
// their camper, or the menu's own.
class CharacterAmbientColor {
  public:
    static constexpr const char* PROPERTY = "_AmbientColor";

    CharacterAmbientColor() = delete;

    // None when the level's skybox has no template or does not tint the characters.
    static std::optional<platform::Color> ForLevel(const std::string& levelId);
    // Every material of the renderers that has the property takes the colour.
    static void Apply(const std::vector<platform::Renderer*>& renderers, platform::Color color);
    // The material takes the colour only when it has the property.
    static void Apply(platform::Material* material, const std::string& property,
                      platform::Color color);
};

}  // namespace Vorta
