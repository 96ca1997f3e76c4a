#pragma once

#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <tuple>

namespace platform {

// Texts rendered with the packaged sans-serif font into GL textures, white on clear (tinted
// when drawn), cached per text, size, wrap width and alignment. Fonts are opened once per
// size. A missing font is logged once; then no text is drawn.
class TextRenderer {
  public:
    enum class Align : int { Left = 0, Center = 1, Right = 2 };
    struct Label {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
    };

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // `text` at `pixelSize`, its lines broken to fit `wrapWidth` pixels (0: only at line
    // breaks) and aligned among themselves; null when nothing is drawn.
    const Label* Find(const std::string& text, int pixelSize, int wrapWidth, Align align);
    // Drops the labels no frame has asked for lately: a text that keeps changing (a counter)
    // would otherwise keep every value it has shown.
    void EndFrame();

  private:
    using Key = std::tuple<std::string, int, int, Align>;
    struct Entry {
        Label label;
        long lastUsed = 0;
    };
    TTF_Font* FontOf(int pixelSize);
    Label Render(const Key& key);

    bool ready_ = false;
    bool fontMissing_ = false;
    long frame_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> labels_;
};

}  // namespace platform
