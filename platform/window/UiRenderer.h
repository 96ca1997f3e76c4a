#pragma once

#include <array>
#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/window/GlProgram.h"
#include "platform/window/TextRenderer.h"
#include "platform/window/TextureCache.h"

namespace platform {

class Canvas;
class Image;
class Text;

// The interface over the world: every active canvas in its drawing order, each graphic under
// it in hierarchy order, where the hit test finds it (its rect's corners in screen pixels,
// scaled from the reference screen to the framebuffer), faded by its canvas groups. Images
// show their sprite's picture or their colour, filled from the left when filled; texts are
// wrapped to their rect's width and aligned in it.
class UiRenderer {
  public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(int pixelWidth, int pixelHeight);

  private:
    struct Vertex {
        Vector2 position;  // framebuffer pixels
        Vector2 uv;
        Color color;
    };
    struct Batch {
        GLuint texture;
        GLint first;
        GLsizei count;
    };
    // Bottom-left, top-left, top-right, bottom-right, in framebuffer pixels.
    using Corners = std::array<Vector2, 4>;

    void AddCanvas(const Canvas& root);
    void AddImage(const Image& image, float alpha);
    void AddText(const Text& text, float alpha);
    // `uvLow` maps to the bottom-left corner, `uvHigh` to the top-right.
    void AddQuad(const Corners& corners, Vector2 uvLow, Vector2 uvHigh, Color color,
                 GLuint texture);
    Corners ToPixels(const std::array<Vector3, 4>& screenCorners) const;
    void Flush(int pixelWidth, int pixelHeight);

    GlProgram program_;
    GLint pixelsUniform_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint whiteTexture_ = 0;
    TextureCache pictures_;
    TextRenderer texts_;
    // Framebuffer pixels per reference-screen pixel, this frame.
    Vector2 scale_{1.f};
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace platform
