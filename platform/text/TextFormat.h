#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One argument of a composite format: numbers take the item's format string, text and bools
// ignore it (bools read "True" / "False"). Implicit, so a list of them reads like the call.
class FormatArg {
  public:
    FormatArg(int value) : value_(value) {}
    FormatArg(std::int64_t value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value)) {}

    std::string ToText(std::string_view format) const;

  private:
    std::variant<int, std::int64_t, float, double, bool, std::string> value_;
};

// Composite formatting as the engine's runtime does it: "{index[,alignment][:format]}", with
// "{{" and "}}" for literal braces. A positive alignment pads on the left, a negative one on the
// right. A malformed format or an index without an argument logs an error and gives the format
// text back unchanged.
class TextFormat {
  public:
    TextFormat() = delete;

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(format, list);
    }

    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);
};

}  // namespace platform
