/*
 * Checks writing and reading PNG files in a temporary folder: a round trip keeps size and bytes,
 * and a failure returns false or nothing with the file's name in the error. Sample supplies the
 * picture for the tests.
 */
#include "platform/window/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/testing/TempDataFolder.h"

namespace platform {
namespace {

// Every pixel distinct, alpha included, so a swapped channel or a flipped row shows.
PngFile::Image Sample() {
    // Pixel 0 is (0, 100, 250, 0) and pixel 5 is (50, 105, 215, 200), within a byte throughout.
    // The first is fully transparent yet has colour, which must survive.
    PngFile::Image image{3, 2, {}};
    for (int i = 0; i < image.width * image.height; ++i)
        image.rgba.insert(image.rgba.end(), {std::uint8_t(10 * i), std::uint8_t(100 + i),
                                             std::uint8_t(250 - 7 * i), std::uint8_t(40 * i)});
    return image;
}

TEST(PngFile, WhatIsWrittenReadsBackPixelForPixel) {
    TempDataFolder folder;
    const auto file = folder.Path() / "shot.png";
    std::string error;
    ASSERT_TRUE(PngFile::Write(file, Sample(), error)) << error;
    // Written whole under a temporary name, then renamed: nothing else is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
    const auto read = PngFile::Read(file, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, Sample().rgba);
}

struct BadRead {
    const char* name;
    std::string bytes;  // the file's content; none: no file at all
    bool exists;
};

TEST(PngFile, AFileThatIsNotAPictureIsRefusedWithItsName) {
    TempDataFolder folder;
    std::string good;
    {
        std::string error;
        ASSERT_TRUE(PngFile::Write(folder.Path() / "good.png", Sample(), error));
        std::ifstream in(folder.Path() / "good.png", std::ios::binary);
        // Real bytes for the "cut" case, which begins as a proper PNG and ends halfway.
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    const BadRead cases[] = {
        {"missing.png", "", false},
        {"empty.png", "", true},
        {"text.png", "not a picture at all", true},
        {"cut.png", good.substr(0, good.size() / 2), true},
    };
    for (const BadRead& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder.Path() / c.name;
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // Read opens the file.
        if (c.exists) std::ofstream(file, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_FALSE(PngFile::Read(file, error));
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
}

TEST(PngFile, AWriteThatCannotLandSaysSoAndLeavesNothing) {
    TempDataFolder folder;
    std::string error;
    EXPECT_FALSE(PngFile::Write(folder.Path() / "no" / "such" / "shot.png", Sample(), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    // Also shows that Write made neither the missing directories nor a leftover temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace platform
