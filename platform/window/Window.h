#pragma once

#include <memory>
#include <string>

#include "platform/math/MathTypes.h"
#include "platform/window/PngFile.h"

struct SDL_Window;

namespace platform {

// A resizable desktop window with an OpenGL 3.3 core context, current on the loop's thread.
// One at a time: it starts SDL and shuts it down.
class Window {
  public:
    // Null, with SDL's reason in `error`, when there is no display or no such context.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In window coordinates, which mouse events use.
    Vector2 size() const;
    // In framebuffer pixels, which drawing uses (larger on a high-density display).
    void PixelSize(int& width, int& height) const;
    void Swap();
    // What the back buffer holds now, opaque, rows top first.
    PngFile::Image ReadPixels() const;

  private:
    Window(SDL_Window* window, void* context);

    SDL_Window* window_;
    void* context_;
};

}  // namespace platform
