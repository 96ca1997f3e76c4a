/*
 * Reads just enough of a WAV stream to work out its playing time. Read checks the RIFF/WAVE tags,
 * then goes from chunk to chunk, skipping those it does not know. The format chunk must come
 * before the data chunk, whose header ends the search. Every failure leaves a reason in the error
 * string.
 */
#include "platform/audio/WavHeader.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr uint32_t kFormatBytes = 16;

// Little-endian fields from a byte buffer.
uint32_t U32(const unsigned char* bytes) {
    // The lowest byte comes first: 44 AC 00 00 in hex is 44100.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}
uint16_t U16(const unsigned char* bytes) {
    return uint16_t(bytes[0] | bytes[1] << 8);
}

template <size_t N>
bool ReadBytes(std::istream& in, std::array<unsigned char, N>& out) {
    in.read(reinterpret_cast<char*>(out.data()), N);
    // A short read counts as failure, which is also how the chunk loop notices the end of the
    // file.
    return in.gcount() == std::streamsize(N);
}

bool Is(const unsigned char* bytes, const char* tag) {
    return std::equal(bytes, bytes + 4, reinterpret_cast<const unsigned char*>(tag));
}

std::streamoff Remaining(std::istream& in) {
    std::streamoff here = in.tellg();
    in.seekg(0, std::ios::end);
    std::streamoff end = in.tellg();
    // Puts the read position back, so the caller can go on from where it was.
    in.seekg(here);
    return end - here;
}

bool ReadFormat(std::istream& in, uint32_t size, WavHeader& header, std::string& error) {
    std::array<unsigned char, kFormatBytes> fmt;
    if (size < kFormatBytes || !ReadBytes(in, fmt)) {
        error = "the format chunk is too short";
        return false;
    }
    header.channels = U16(&fmt[2]);
    header.frequency = int(U32(&fmt[4]));
    header.byteRate = U32(&fmt[8]);
    header.blockAlign = U16(&fmt[12]);
    // A frequency above the int range turns negative and is refused here too. The byte rate must
    // not be zero because length() divides by it.
    if (header.channels == 0 || header.frequency <= 0 || header.byteRate == 0 ||
        header.blockAlign == 0) {
        error = "the format chunk has a zero channel count, rate or block size";
        return false;
    }
    // Skips any format extension: a chunk of 18 bytes leaves 2 to pass over.
    in.seekg(std::streamoff(size - kFormatBytes), std::ios::cur);
    return true;
}

}  // namespace

std::optional<WavHeader> WavHeader::Read(std::istream& in, std::string& error) {
    std::array<unsigned char, 12> riff;
    if (!ReadBytes(in, riff) || !Is(&riff[0], "RIFF") || !Is(&riff[8], "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavHeader header;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk;
    while (ReadBytes(in, chunk)) {
        const uint32_t size = U32(&chunk[4]);
        // Checked before any skip, since seeking past the end of a file need not fail by itself.
        // It also refuses a data chunk that is cut short.
        if (std::streamoff(size) > Remaining(in)) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (Is(&chunk[0], "fmt ")) {
            if (!ReadFormat(in, size, header, error)) return std::nullopt;
            haveFormat = true;
        } else if (Is(&chunk[0], "data")) {
            if (!haveFormat) break;
            header.dataBytes = size;
            return header;
        } else {
            in.seekg(std::streamoff(size), std::ios::cur);
        }
        // Chunks are padded to an even size.
        if (size % 2 == 1) in.seekg(1, std::ios::cur);
    }
    error = haveFormat ? "no data chunk" : "no format chunk before the data";
    return std::nullopt;
}

}  // namespace platform
