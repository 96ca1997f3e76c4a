/*
 * Turns picture names into GL textures on first use and answers later requests from a map. Find
 * hands out pointers into that map, while Load reads the file, flips its rows and uploads them,
 * giving id 0 on failure. Loading a new name and destroying the cache both make GL calls, so the
 * context must be current for them.
 */
#include "platform/window/TextureCache.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/log/Log.h"
#include "platform/window/PngFile.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 1> kPictureExtensions{".png"};

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture.id);
}

const TextureCache::Texture* TextureCache::Find(const std::string& name) {
    auto it = textures_.find(name);
    // A failed load is stored as well, with id 0, so it isn't tried again. Map nodes stay in
    // place, so pointers handed out earlier survive this insertion.
    if (it == textures_.end()) it = textures_.emplace(name, Load(name)).first;
    return it->second.id ? &it->second : nullptr;
}

TextureCache::Texture TextureCache::Load(const std::string& name) {
    const auto file = Resources::Locate(name, kPictureExtensions);
    if (!file) {
        Log::Warning("[TextureCache] no picture for texture \"" + name + "\"");
        return {};
    }
    std::string error;
    const auto picture = PngFile::Read(*file, error);
    if (!picture) {
        Log::Warning("[TextureCache] " + error);
        return {};
    }
    // GL counts rows from the bottom.
    const size_t rowBytes = size_t(picture->width) * 4;
    std::vector<std::uint8_t> flipped(picture->rgba.size());
    // With 3 rows, row 0 is copied from source row 2, row 1 from row 1 and row 2 from row 0.
    for (int row = 0; row < picture->height; ++row)
        std::memcpy(flipped.data() + size_t(row) * rowBytes,
                    picture->rgba.data() + size_t(picture->height - 1 - row) * rowBytes, rowBytes);
    Texture texture{0, picture->width, picture->height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
    // Only level 0 is uploaded. GL's default minifying filter needs mipmaps, and without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace platform
