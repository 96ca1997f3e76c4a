#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace platform {

// What a clip needs from a RIFF/WAVE file: its format and the size of its sample data. Only
// the chunk headers are read, never the samples.
struct WavHeader {
    int channels = 0;
    int frequency = 0;
    uint32_t byteRate = 0;
    uint32_t blockAlign = 0;
    uint32_t dataBytes = 0;

    float length() const { return float(double(dataBytes) / double(byteRate)); }

    // Null for a malformed file, with the reason in `error`.
    static std::optional<WavHeader> Read(std::istream& in, std::string& error);
};

}  // namespace platform
