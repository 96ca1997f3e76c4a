#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/MathTypes.h"

namespace platform {
class Renderer;
}

namespace Vorta {

// The tint a level's environment gives the characters and their camper.
class CharacterAmbientColor {
  public:
    static constexpr const char* PROPERTY = "_AmbientColor";

    CharacterAmbientColor() = delete;

    // None when the level's skybox has no template or does not tint the characters.
    static std::optional<platform::Color> ForLevel(const std::string& levelId);
    // Every material of the renderers that has the property takes the colour.
    static void Apply(const std::vector<platform::Renderer*>& renderers, platform::Color color);
};

}  // namespace Vorta
