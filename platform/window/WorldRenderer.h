#pragma once

#include "platform/math/MathTypes.h"
#include "platform/window/GlProgram.h"
#include "platform/window/PrimitiveMeshes.h"

namespace platform {

class Camera;

// The scene seen through the main camera: clears to its sky colour, then draws every active,
// enabled renderer's primitive mesh in its material's colour, depth-tested, lit by the ambient
// colour and a key light from above and in front, with the render settings' fog. Without a
// main camera it clears to black and draws nothing.
class WorldRenderer {
  public:
    WorldRenderer();

    void Draw(int pixelWidth, int pixelHeight);

  private:
    struct Uniforms {
        GLint model, normalMatrix, color;
        GLint view, viewProjection, ambient, lightDirection, lightColor;
        GLint fogMode, fogColor, fogDensity, fogStart, fogEnd;
    };
    void SetFrameUniforms(const Camera& camera, float aspect) const;
    void DrawRenderers() const;

    GlProgram program_;
    PrimitiveMeshes meshes_;
    Uniforms uniforms_;
};

}  // namespace platform
