/*
 * Splits UTF-8 into characters and upper-cases it. ToUpperInvariant walks the pieces from
 * Characters, decodes each to a code point, maps it through UpperInvariant and encodes it again
 * only if it changed. Bytes that form no sequence travel as single-byte pieces and are copied
 * untouched.
 */
#include "platform/text/Utf8.h"

namespace platform {
namespace {

// Length of the sequence `lead` opens, 0 when it cannot open one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The result is at least 1, which keeps the loop in Characters moving over broken input. The
// caller must pass a position inside the text.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

// Pairs laid out upper, lower, upper, lower... from `first` (upper at even offsets).
bool InPairs(char32_t c, char32_t first, char32_t last) {
    // Testing the lower bound first keeps the unsigned subtraction from wrapping. An odd offset
    // marks a lower-case letter: 0x101 is 1 past 0x100 and matches, and its capital is one below.
    return c >= first && c <= last && (c - first) % 2 == 1;
}

}  // namespace

std::vector<std::string_view> Utf8::Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        // The pieces are views into the input, so they hold only as long as its bytes do.
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

std::string Utf8::ToUpperInvariant(std::string_view text) {
    std::string upper;
    // None of the mapped capitals takes more bytes than its lower-case form, so this capacity is
    // enough.
    upper.reserve(text.size());
    for (std::string_view character : Characters(text)) {
        const char32_t c = Decode(character);
        const char32_t u = UpperInvariant(c);
        // A malformed piece decodes to U+FFFD, which has no capital, so its original bytes are
        // kept instead of a replacement character.
        if (u == c)
            upper += character;
        else
            upper += Encode(u);
    }
    return upper;
}

char32_t Utf8::UpperInvariant(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Latin-1: à..þ except the division sign; ÿ's capital lives in Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A; the dotless i sits inside the pairs but is its own lower case of I.
    if (c == 0x131) return U'I';
    if (InPairs(c, 0x100, 0x137) || InPairs(c, 0x14A, 0x177)) return c - 1;
    // Capitals are odd in these two ranges and even in those above, so the ranges cannot be
    // merged: 0x13A maps to 0x139.
    if (InPairs(c, 0x139, 0x148) || InPairs(c, 0x179, 0x17E)) return c - 1;
    if (c == 0x17F) return U'S';
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (InPairs(c, 0x460, 0x481) || InPairs(c, 0x48A, 0x4BF) || InPairs(c, 0x4D0, 0x4FF))
        return c - 1;
    // Parity flips here as well, because 0x4C0 has its lower case at 0x4CF, outside the
    // alternating run.
    if (InPairs(c, 0x4C1, 0x4CE)) return c - 1;
    if (c == 0x4CF) return 0x4C0;
    return c;
}

char32_t Utf8::Decode(std::string_view character) {
    if (character.empty()) return 0xFFFD;
    const auto lead = static_cast<unsigned char>(character[0]);
    const std::size_t length = SequenceLength(lead);
    if (length == 1) return lead;
    // Expects exactly one character, as Characters cuts them; a piece shorter or longer than its
    // first byte announces is malformed.
    if (length == 0 || length != character.size()) return 0xFFFD;
    // The shift leaves the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. Bytes C3 A9 give 3, then 3 * 64 + 0x29, which is 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    return c;
}

// Picks the shortest form that holds the value and reverses Decode: 0xC9 splits into 3 and 9 and
// becomes C3 89.
std::string Utf8::Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace platform
