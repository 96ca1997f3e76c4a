#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// Draws the object's mesh with its materials.
class MeshRenderer : public Renderer {
    PLATFORM_TYPE(MeshRenderer, Renderer)
};

}  // namespace platform
