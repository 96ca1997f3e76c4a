#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// PNG pictures as 8-bit RGBA pixels, rows top first. Neither call throws: a failure gives its
// reason in `error` (the file, and what libpng or the file system said).
class PngFile {
  public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    };

    // Any PNG libpng reads (palette, grey, 16-bit, with or without alpha), converted to RGBA.
    static std::optional<Image> Read(const std::filesystem::path& file, std::string& error);
    // Written as saved files are: whole, to a temporary that replaces `file` (TextFile).
    static bool Write(const std::filesystem::path& file, const Image& image, std::string& error);
};

}  // namespace platform
