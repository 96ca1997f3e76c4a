/*
 * Checks how audio clips are loaded from files in a temporary resource folder. Each test writes
 * WAV bytes or JSON there, loads by path without the extension, and compares the clip's fields, or
 * the null result and the logged reason. The WAV bytes come from a small chained builder, so a
 * case can leave out, shorten or misstate a chunk. The fixture's world is set up on that same
 * folder, which is how the loads find the files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

// Builds RIFF/WAVE bytes chunk by chunk.
class WavBytes {
  public:
    // Takes exactly four bytes, so a tag must have four characters: "fmt " needs its trailing
    // space.
    WavBytes& Tag(const char* tag) {
        bytes_.append(tag, 4);
        return *this;
    }
    // Lowest byte first, as RIFF stores numbers: 6000 (0x1770) becomes 70 17 00 00.
    WavBytes& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(char((v >> (8 * i)) & 0xff));
        return *this;
    }
    WavBytes& U16(uint16_t v) {
        bytes_.push_back(char(v & 0xff));
        bytes_.push_back(char(v >> 8));
        return *this;
    }
    WavBytes& Raw(size_t count) {
        bytes_.append(count, '\0');
        return *this;
    }
    // Appends a whole format chunk, whose size of 16 counts the fields after it. Stereo 16-bit at
    // 8000 Hz gives a block of 2 * 16 / 8 = 4 bytes and a byte rate of 32000.
    WavBytes& Format(uint16_t channels, uint32_t rate, uint16_t bits) {
        const uint16_t block = uint16_t(channels * bits / 8);
        return Tag("fmt ")
            .U32(16)
            .U16(1)
            .U16(channels)
            .U32(rate)
            .U32(rate * block)
            .U16(block)
            .U16(bits);
    }
    // The RIFF header in front of everything added so far.
    std::string File() const {
        WavBytes head;
        // The RIFF size leaves out its own tag and size field but counts the 4 bytes of WAVE, so a
        // lone 24-byte format chunk gives 28.
        head.Tag("RIFF").U32(uint32_t(4 + bytes_.size())).Tag("WAVE");
        return head.bytes_ + bytes_;
    }

  private:
    std::string bytes_;
};

class ClipFiles : public ::testing::Test {
  protected:
    void Write(const std::string& file, const std::string& bytes) {
        fs::create_directories((resources_.Path() / file).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a Load follows. Binary mode keeps newline bytes from being translated.
        std::ofstream(resources_.Path() / file, std::ios::binary) << bytes;
    }
    AudioClip* Load(const std::string& path) { return Resources::Load<AudioClip>(path); }

    // Must stay above world_: members are built in order of declaration, and the world needs this
    // folder's path.
    TempDataFolder resources_;
    TestWorld world_{resources_.Path()};
};

TEST_F(ClipFiles, WavLengthComesFromItsHeader) {
    // Stereo 16-bit at 8 kHz: 4 bytes a frame, so 6000 bytes of samples last 0.1875 s. An odd
    // sized chunk before the format is skipped with its padding byte.
    Write("Sounds/beep.wav", WavBytes()
                                 .Tag("LIST")
                                 .U32(3)
                                 .Raw(4)
                                 .Format(2, 8000, 16)
                                 .Tag("data")
                                 .U32(6000)
                                 .Raw(6000)
                                 .File());
    AudioClip* beep = Load("Sounds/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_FLOAT_EQ(beep->length(), 0.1875f);
    EXPECT_EQ(beep->channels(), 2);
    EXPECT_EQ(beep->frequency(), 8000);
    EXPECT_EQ(beep->samples(), 1500);
    // A second load must hand back the same object, not an equal copy.
    EXPECT_EQ(Load("Sounds/beep"), beep);
    EXPECT_FALSE(world_.log().Contains("[AudioClip]"));
}

TEST_F(ClipFiles, MalformedWavIsLoggedAndGivesNoClip) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Only "truncated" misstates a chunk size: it claims 1000 bytes and holds 10.
    const Case cases[] = {
        {"text", "hello, not a sound", "not a RIFF/WAVE file"},
        {"short", "RIFF", "not a RIFF/WAVE file"},
        {"no_format", WavBytes().Tag("data").U32(4).Raw(4).File(), "no format chunk"},
        {"no_data", WavBytes().Format(1, 44100, 16).File(), "no data chunk"},
        {"truncated", WavBytes().Format(1, 44100, 16).Tag("data").U32(1000).Raw(10).File(),
         "a chunk runs past the end"},
        {"zero_rate", WavBytes().Format(1, 0, 16).Tag("data").U32(4).Raw(4).File(),
         "the format chunk has a zero channel count"},
        {"short_format", WavBytes().Tag("fmt ").U32(8).Raw(8).Tag("data").U32(0).File(),
         "the format chunk is too short"},
    };
    for (const Case& c : cases) {
        Write(std::string("Bad/") + c.name + ".wav", c.bytes);
        EXPECT_EQ(Load(std::string("Bad/") + c.name), nullptr) << c.name;
        EXPECT_TRUE(
            world_.log().Contains(std::string("[AudioClip] Bad/") + c.name + ": " + c.reason))
            << c.name;
    }
}

TEST_F(ClipFiles, WithoutAWavAJsonDescriptionGivesTheLength) {
    Write("Levels/Music/city.json", R"({"length": 95.5, "channels": 2})");
    Write("Levels/Music/negative.json", R"({"length": -1})");
    Write("Levels/Music/mono.json", R"({"length": 2, "channels": 0})");
    AudioClip* city = Load("Levels/Music/city");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->length(), 95.5f);
    EXPECT_EQ(city->channels(), 2);
    EXPECT_EQ(city->frequency(), 44100);

    EXPECT_EQ(Load("Levels/Music/negative"), nullptr);
    EXPECT_EQ(Load("Levels/Music/mono"), nullptr);
    // One line each for the negative length and the zero channels. The missing path is loaded
    // after this count, so it has no part in it.
    EXPECT_EQ(world_.log().Count("[AudioClip] Levels/Music/"), 2);
    EXPECT_EQ(Load("Levels/Music/missing"), nullptr);
}

TEST_F(ClipFiles, ASoundIsPreferredToADescriptionBesideIt) {
    // Mono 8-bit at 1 kHz: 500 bytes last half a second.
    Write("Sounds/jump.wav", WavBytes().Format(1, 1000, 8).Tag("data").U32(500).Raw(500).File());
    Write("Sounds/jump.json", R"({"length": 9})");
    AudioClip* jump = Load("Sounds/jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_FLOAT_EQ(jump->length(), 0.5f);
    EXPECT_TRUE(world_.log().Contains("Sounds/jump names several files: using jump.wav"));
}

}  // namespace
}  // namespace platform::testing
