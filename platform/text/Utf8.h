#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// UTF-8 text by whole characters. A malformed or cut-off sequence counts as one character per
// byte and is copied as it is, so no operation loses or reorders bytes.
class Utf8 {
  public:
    // The characters of `text` in order, each the bytes of one code point.
    static std::vector<std::string_view> Characters(std::string_view text);
    // Upper case independent of any culture for ASCII, Latin-1, Latin Extended-A and Cyrillic;
    // characters without an upper-case form (and every other script) stay as they are.
    static std::string ToUpperInvariant(std::string_view text);

    static char32_t UpperInvariant(char32_t c);
    // The code point of one character, or U+FFFD for a malformed one.
    static char32_t Decode(std::string_view character);
    static std::string Encode(char32_t c);
};

}  // namespace platform
