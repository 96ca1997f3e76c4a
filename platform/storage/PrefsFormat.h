#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// The text of the preferences file: one object per type, so an int stays an int and a float a
// float across a reload: {"int": {...}, "float": {...}, "string": {...}}.
class PrefsFormat {
  public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The preferences in `text`, or nothing with `problem` saying what is wrong with it.
    static std::optional<Values> Parse(const std::string& text, std::string& problem);
    static std::string Serialize(const Values& values);
};

}  // namespace platform
