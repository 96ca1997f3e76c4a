#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// Draws a mesh deformed by the object's bones (characters); headless, only its materials.
class SkinnedMeshRenderer : public Renderer {
    PLATFORM_TYPE(SkinnedMeshRenderer, Renderer)
};

}  // namespace platform
