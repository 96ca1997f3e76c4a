/*
 * Keeps rendered text as GL textures, one for each combination of text, size, wrap width and
 * alignment. Find answers from the cache or has the label rendered, which opens a font for its
 * pixel size on first need. EndFrame drops labels that have gone unused and advances the frame
 * count their age is measured by, so it belongs once at the end of each frame. Rendering and
 * destruction both make GL calls and need the context current.
 */
#include "platform/window/TextRenderer.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Frames a label is kept without being drawn.
constexpr long kUnusedFrames = 120;

int WrappedAlign(TextRenderer::Align align) {
    switch (align) {
        case TextRenderer::Align::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextRenderer::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextRenderer::Align::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextRenderer::TextRenderer() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("[TextRenderer] no text: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : labels_) glDeleteTextures(1, &entry.label.texture);
    // Fonts have to be closed while SDL_ttf is still initialised.
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

const TextRenderer::Label* TextRenderer::Find(const std::string& text, int pixelSize, int wrapWidth,
                                              Align align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    Key key{text, pixelSize, wrapWidth, align};
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        const Label label = Render(key);
        // A failed render is stored too, with texture 0, so it is not tried again on each request
        // while the entry lasts.
        it = labels_.emplace(std::move(key), Entry{label, frame_}).first;
    }
    it->second.lastUsed = frame_;
    // The pointer leads into the cache and must not be kept past EndFrame, which may drop the
    // entry.
    return it->second.label.texture ? &it->second.label : nullptr;
}

void TextRenderer::EndFrame() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        // A label last used in frame 10 survives the sweep of frame 129 and goes in that of frame
        // 130.
        if (frame_ - it->second.lastUsed < kUnusedFrames) {
            ++it;
            continue;
        }
        // GL ignores texture 0, so entries of failed renders need no special case.
        glDeleteTextures(1, &it->second.label.texture);
        it = labels_.erase(it);
    }
    ++frame_;
}

TTF_Font* TextRenderer::FontOf(int pixelSize) {
    if (!ready_ || fontMissing_) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(kFontFile, pixelSize);
    if (!font) {
        // One failed open stops fonts of every size, which also keeps the error from being logged
        // again for each label.
        fontMissing_ = true;
        Log::Error(std::string("[TextRenderer] no text: ") + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

TextRenderer::Label TextRenderer::Render(const Key& key) {
    const auto& [text, pixelSize, wrapWidth, align] = key;
    TTF_Font* font = FontOf(pixelSize);
    if (!font) return {};
    // Alignment is state of the font, shared by labels of that size, so it is set before each
    // render.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // A width of 0 breaks lines only at newlines; a negative one is raised to 0, as it would turn
    // into a huge unsigned width.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(std::max(wrapWidth, 0)));
    if (!rendered) return {};
    // RGBA32 is R, G, B, A in memory order on any platform, which is what GL_RGBA with unsigned
    // bytes reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    Label label{0, rgba->w, rgba->h};
    glGenTextures(1, &label.texture);
    glBindTexture(GL_TEXTURE_2D, label.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows, and GL counts in pixels: a pitch of 416 bytes is a row of 104.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, label.width, label.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba->pixels);
    // This setting belongs to the context and would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return label;
}

}  // namespace platform
