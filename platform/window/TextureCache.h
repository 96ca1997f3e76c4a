#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>

namespace platform {

// Pictures named by asset path ("UI/Icons/sheet" → resources/UI/Icons/sheet.png), read once
// and kept as GL textures whose first row is the picture's bottom one, as sprite rects count.
// A name with no readable picture is logged once and then answers none.
class TextureCache {
  public:
    struct Texture {
        GLuint id = 0;
        int width = 0;
        int height = 0;
    };

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the name has no picture.
    const Texture* Find(const std::string& name);

  private:
    static Texture Load(const std::string& name);

    std::map<std::string, Texture> textures_;
};

}  // namespace platform
