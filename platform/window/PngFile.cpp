/*
 * Converts between PNG files and RGBA pixels through libpng, whose errors arrive as a longjmp and
 * leave as a message in a string. Reading streams from the open file and has libpng convert each
 * format to four bytes a pixel. Writing checks the picture, encodes it into memory and only then
 * touches the disk, so an encoding failure leaves an existing file as it was. Both directions give
 * libpng a table of row pointers into one pixel block.
 */
#include "platform/window/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/storage/TextFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports through longjmp; the message is kept for the caller.
void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that an error handler not return; this jumps to the setjmp of the running
    // call.
    png_longjmp(png, 1);
}
// Replaces libpng's default handler, which prints warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
// The bytes go to a string, so there is nothing to flush.
void FlushNothing(png_structp) {}

// The picture as PNG bytes, in memory, so the file is written whole like any saved file.
std::optional<std::string> Encode(const PngFile::Image& image, std::string& problem) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &problem, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_const_bytep> rows(size_t(image.height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = &image.rgba[y * size_t(image.width) * 4];
    std::string bytes;
    // Set between setjmp and a possible longjmp: kept in memory, not in a register.
    volatile bool encoded = false;
    // A null info means libpng could not set itself up, and the block is skipped. After an error
    // setjmp returns a second time, non-zero, which leaves encoded false.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_set_write_fn(png, &bytes, AppendBytes, FlushNothing);
        png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, const_cast<png_bytepp>(rows.data()));
        png_write_end(png, nullptr);
        encoded = true;
    }
    // Success, a libpng error and a failed setup all pass through here, so the structs are
    // released once.
    png_destroy_write_struct(&png, &info);
    if (!encoded) {
        // OnPngError never ran, so the failure came from creating the structs.
        if (problem.empty()) problem = "out of memory";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<PngFile::Image> PngFile::Read(const fs::path& file, std::string& error) {
    FileHandle in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        error = file.string() + ": cannot open";
        return std::nullopt;
    }
    std::string problem;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &problem, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = file.string() + ": out of memory";
        return std::nullopt;
    }
    // Declared ahead of setjmp, since a longjmp that skips a destructor is undefined behaviour.
    Image image;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = file.string() + ": " + problem;
        return std::nullopt;
    }
    png_init_io(png, in.get());
    png_read_info(png, info);
    // Palette becomes RGB, grey below 8 bits becomes 8, and a transparency chunk becomes alpha.
    // With the next three calls each pixel ends up as four bytes; opaque alpha is added only where
    // the picture has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to follow the conversions and precede the row reads: it makes libpng apply them to the
    // row layout.
    png_read_update_info(png, info);
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    rows.resize(size_t(image.height));
    // Rows lie end to end: in a picture 3 wide, row 2 starts at byte 24.
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = &image.rgba[y * size_t(image.width) * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

bool PngFile::Write(const fs::path& file, const Image& image, std::string& error) {
    // Encode computes row addresses from the size alone, so the pixels must match it exactly: 2 ×
    // 2 needs 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
        error = file.string() + ": the picture's size does not match its pixels";
        return false;
    }
    std::string problem;
    auto encoded = Encode(image, problem);
    if (!encoded) {
        error = file.string() + ": " + problem;
        return false;
    }
    if (std::error_code failed = TextFile::WriteAtomically(file, *encoded)) {
        error = file.string() + ": " + failed.message();
        return false;
    }
    return true;
}

}  // namespace platform
