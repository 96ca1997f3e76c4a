#pragma once

#include <memory>

namespace platform {

class UiRenderer;
class WorldRenderer;

// Draws the current engine's active scenes into the current OpenGL 3.3 core framebuffer of
// `pixelWidth` × `pixelHeight`: the world through the main camera, then every active canvas.
// Reads the game's state only; it changes nothing the game can see.
class FrameRenderer {
  public:
    FrameRenderer();  // needs a current GL 3.3 core context (epoxy); throws std::runtime_error on a
                      // shader that does not compile
    ~FrameRenderer();
    void Draw(int pixelWidth, int pixelHeight);

  private:
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<UiRenderer> interface_;
};

}  // namespace platform
