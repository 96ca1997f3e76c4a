/*
 * Converts typed preference values to JSON text and back. Serialize puts each value in the section
 * its variant index selects, and Parse picks a decoder from the section name, so the type comes
 * from the section and not from how a number looks. Parsing is all or nothing: one unknown section
 * or unreadable value rejects the whole text, while absent sections are accepted.
 */
#include "platform/storage/PrefsFormat.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {
namespace {

using Json = nlohmann::json;
using Value = PrefsFormat::Value;

// Indexed like Value.
constexpr std::array<std::string_view, 3> kSections = {"int", "float", "string"};

// JSON has no NaN or infinities; these stand in for them in the "float" section.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

Json Encode(int value) {
    return value;
}
Json Encode(const std::string& value) {
    return value;
}
// A float widens to double exactly, so a finite value reads back from the text as the same float.
Json Encode(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
    return value;
}

std::optional<Value> DecodeInt(const Json& entry) {
    // Non-negative literals parse as unsigned, and is_number_integer() is true for them too, so
    // they must be tested first: read as int64, 18446744073709551615 would wrap to -1 and pass the
    // range check. A literal such as 5.0 matches neither branch and is refused.
    if (entry.is_number_unsigned()) {
        auto n = entry.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(n);
    } else if (entry.is_number_integer()) {
        auto n = entry.get<std::int64_t>();
        if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<Value> DecodeFloat(const Json& entry) {
    // Whole numbers are accepted too, so 3 reads as 3.0. A value such as 1e39 is refused because
    // float ends at FLT_MAX, about 3.4e38.
    if (entry.is_number()) {
        auto n = entry.get<double>();
        if (std::abs(n) <= FLT_MAX) return static_cast<float>(n);
    } else if (entry.is_string()) {
        const auto& name = entry.get_ref<const std::string&>();
        if (name == kNaN) return std::nanf("");
        if (name == kInfinity) return INFINITY;
        if (name == kNegativeInfinity) return -INFINITY;
    }
    return std::nullopt;
}

std::optional<Value> DecodeString(const Json& entry) {
    if (entry.is_string()) return entry.get<std::string>();
    return std::nullopt;
}

// The case numbers follow kSections and the order of types in Value; all three must change
// together.
std::optional<Value> Decode(std::size_t section, const Json& entry) {
    switch (section) {
        case 0:
            return DecodeInt(entry);
        case 1:
            return DecodeFloat(entry);
        default:
            return DecodeString(entry);
    }
}

std::optional<std::size_t> SectionIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (kSections[i] == name) return i;
    return std::nullopt;
}

}  // namespace

std::optional<PrefsFormat::Values> PrefsFormat::Parse(const std::string& text,
                                                      std::string& problem) {
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [name, entries] : document.items()) {
        auto section = SectionIndex(name);
        if (!section || !entries.is_object()) {
            problem =
                section ? "\"" + name + "\" is not an object" : "unknown entry \"" + name + "\"";
            return std::nullopt;
        }
        for (const auto& [key, entry] : entries.items()) {
            auto value = Decode(*section, entry);
            if (!value) {
                problem = "bad " + name + " value for \"" + key + "\"";
                return std::nullopt;
            }
            // A key may appear in two sections. They are visited in name order, so "string"
            // overwrites "int", which overwrites "float".
            values.insert_or_assign(key, std::move(*value));
        }
    }
    return values;
}

std::string PrefsFormat::Serialize(const Values& values) {
    Json document = Json::object();
    // All three sections are written even when empty, so an empty map still gives text that Parse
    // accepts.
    for (auto section : kSections) document[std::string(section)] = Json::object();
    for (const auto& [key, value] : values) {
        document[std::string(kSections[value.index()])][key] =
            std::visit([](const auto& v) { return Encode(v); }, value);
    }
    // Strings are bytes to the game; invalid UTF-8 is replaced rather than failing the write.
    return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
