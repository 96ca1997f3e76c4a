/*
 * Builds JSON text for record fields by appending strings, and reads the fields back from parsed
 * nlohmann maps. Writers end in Fragment, which quotes the key and appends value text that is
 * already encoded; list writers join their elements in ArrayFragment first, and CloseRecord drops
 * the last comma once the fragments are together. Readers look their key up with FindValue, then
 * the scalar and list ones pass each text to a parser that returns no value on failure. No call
 * leaves state behind for the next one.
 */
#include "PlexaRunnerEngine/data/JsonUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/text/NumberFormat.h"

namespace PlexaRunnerEngine {
namespace {

// The quoted form is capitalised, unlike JSON's own literals; ParseBool ignores case, so "true" in
// quotes reads as well.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";
constexpr std::string_view kWhitespace = " \t\n\v\f\r";

// The result is a view into the caller's text and must not outlive it. For " \tTrue " the first
// kept index is 2 and the last is 5, so 5 - 2 + 1 = 4 characters remain.
std::string_view Trim(std::string_view text) {
    auto first = text.find_first_not_of(kWhitespace);
    // Blank or empty text has no first character to keep; without this exit, npos would reach
    // substr and throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

// Passing both end iterators makes texts of different length compare unequal instead of reading
// past the shorter one.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values, which a plain char above 0x7F may be,
        // hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The bound is checked before the byte is read, so a sequence cut off by the end of the text
    // counts as malformed.
    auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    // Needs at least one byte; the loop in AppendQuoted calls this on non-empty text.
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        // No overlong forms and no surrogates.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F)) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF, the last code point.
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F)) return 0;
        return 4;
    }
    // Stray continuation bytes, 0xC0, 0xC1 and anything from 0xF5 up end here.
    return 0;
}

void AppendEscapedControl(std::string& out, unsigned char c) {
    switch (c) {
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

}  // namespace

nlohmann::json JsonUtils::Parse(std::string_view text) {
    // The null argument means no parser callback, and false turns exceptions off: malformed text
    // yields a discarded value, which is not an object, so FindValue finds nothing in it.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

// A value with a quote, a backslash or a control character would otherwise end the text early
// and lose the whole saved record; a byte that is not UTF-8 would make the reader refuse it.
void JsonUtils::AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    // Each pass removes at least one byte, so the loop ends. Quotes, backslashes and control
    // characters are all ASCII, which means length is already 1 in their branches.
    while (!text.empty()) {
        auto c = static_cast<unsigned char>(text[0]);
        size_t length = Utf8SequenceLength(text);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            AppendEscapedControl(out, c);
        } else if (length == 0) {
            out += "\\ufffd";
            length = 1;
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out += '"';
}

// The value goes in exactly as given, so callers must pass complete JSON: quoted text, a bare
// literal, an array or an object. Key hp with value "5" and a comma gives "hp":"5",
std::string JsonUtils::Fragment(std::string_view key, std::string_view rawValue,
                                bool addCommaSeparator) {
    if (key.empty()) return {};
    std::string fragment;
    // The 4 covers two quotes, the colon and a possible comma; escapes in the key can need more,
    // and the string then grows.
    fragment.reserve(key.size() + rawValue.size() + 4);
    AppendQuoted(fragment, key);
    fragment += ':';
    fragment += rawValue;
    if (addCommaSeparator) fragment += ',';
    return fragment;
}

std::string JsonUtils::ArrayFragment(std::string_view key, const std::vector<std::string>& rawItems,
                                     bool addCommaSeparator) {
    // An empty list leaves no trace in the record, so on reading it looks like a missing key and
    // gives the reader's default.
    if (rawItems.empty()) return {};
    std::string array = "[";
    for (size_t i = 0; i < rawItems.size(); ++i) {
        if (i > 0) array += ',';
        array += rawItems[i];
    }
    array += ']';
    return Fragment(key, array, addCommaSeparator);
}

// Formats each value, quotes it and joins the results as an array. Whatever format returns must
// convert to a string view.
template <class T, class Format>
std::string JsonUtils::QuotedListFragment(std::string_view key, const std::vector<T>& values,
                                          bool addCommaSeparator, Format format) {
    std::vector<std::string> items;
    items.reserve(values.size());
    for (const auto& value : values) {
        std::string item;
        // A temporary string returned by format lives until this statement ends, which is long
        // enough for the view taken of it.
        AppendQuoted(item, format(value));
        items.push_back(std::move(item));
    }
    return ArrayFragment(key, items, addCommaSeparator);
}

std::string JsonUtils::SerializeStringParam(std::string_view key, std::string_view value,
                                            bool addCommaSeparator) {
    // Empty text is not written, so a reader with a non-empty default gets that default back, not
    // an empty string.
    if (value.empty()) return {};
    std::string quoted;
    AppendQuoted(quoted, value);
    return Fragment(key, quoted, addCommaSeparator);
}

std::string JsonUtils::SerializeIntParam(std::string_view key, int value, bool addCommaSeparator) {
    // The quotes are added without the escaping pass, which relies on number text holding no quote
    // or backslash.
    return Fragment(key, '"' + platform::NumberFormat::Format(value) + '"', addCommaSeparator);
}

std::string JsonUtils::SerializeFloatParam(std::string_view key, float value,
                                           bool addCommaSeparator) {
    return Fragment(key, '"' + FormatFloat(value) + '"', addCommaSeparator);
}

std::string JsonUtils::SerializeDoubleParam(std::string_view key, double value,
                                            bool addCommaSeparator) {
    return Fragment(key, '"' + FormatDouble(value) + '"', addCommaSeparator);
}

std::string JsonUtils::SerializeBoolParam(std::string_view key, bool value,
                                          bool addCommaSeparator) {
    std::string quoted;
    AppendQuoted(quoted, value ? kTrue : kFalse);
    return Fragment(key, quoted, addCommaSeparator);
}

// Pairs with DeserializeBareBoolParam. DeserializeBoolParam would report this form as bad, since
// ReadScalar parses strings only.
std::string JsonUtils::SerializeBareBoolParam(std::string_view key, bool value,
                                              bool addCommaSeparator) {
    return Fragment(key, value ? "true" : "false", addCommaSeparator);
}

// The first element stands even when empty; later empty ones are left out.
std::string JsonUtils::SerializeStringListParam(std::string_view key,
                                                const std::vector<std::string>& valuesList,
                                                bool addCommaSeparator) {
    std::vector<std::string> items;
    items.reserve(valuesList.size());
    for (size_t i = 0; i < valuesList.size(); ++i) {
        // Dropping an element shifts the ones after it: {"", "a", "", "b"} is written as
        // ["","a","b"], so positions are not preserved when empty texts occur.
        if (i > 0 && valuesList[i].empty()) continue;
        std::string item;
        AppendQuoted(item, valuesList[i]);
        items.push_back(std::move(item));
    }
    return ArrayFragment(key, items, addCommaSeparator);
}

// No list and an empty list both write nothing, so the difference between them is lost in the
// text.
std::string JsonUtils::SerializeStringListParam(
    std::string_view key, const std::optional<std::vector<std::string>>& valuesList,
    bool addCommaSeparator) {
    return valuesList ? SerializeStringListParam(key, *valuesList, addCommaSeparator)
                      : std::string();
}

std::string JsonUtils::SerializeIntListParam(std::string_view key,
                                             const std::vector<int>& valuesList,
                                             bool addCommaSeparator) {
    return QuotedListFragment(key, valuesList, addCommaSeparator,
                              [](int value) { return platform::NumberFormat::Format(value); });
}

std::string JsonUtils::SerializeBoolListParam(std::string_view key,
                                              const std::vector<bool>& valuesList,
                                              bool addCommaSeparator) {
    return QuotedListFragment(key, valuesList, addCommaSeparator,
                              [](bool value) { return value ? kTrue : kFalse; });
}

std::string JsonUtils::SerializeFloatListParam(std::string_view key,
                                               const std::vector<float>& valuesList,
                                               bool addCommaSeparator) {
    return QuotedListFragment(key, valuesList, addCommaSeparator, FormatFloat);
}

std::string JsonUtils::CloseRecord(std::string fields) {
    // At most one comma is cut. A text value that itself ends in a comma is untouched, because its
    // closing quote comes after it. With no fields the result is {}.
    if (!fields.empty() && fields.back() == ',') fields.pop_back();
    return '{' + fields + '}';
}

// The pointer refers into dict and is valid only while dict lives unchanged. A key holding JSON
// null is found, so readers do not treat it as missing.
const nlohmann::json* JsonUtils::FindValue(std::string_view key, const nlohmann::json& dict) {
    if (key.empty() || !dict.is_object()) return nullptr;
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &*it;
}

const nlohmann::json* JsonUtils::PlainRecordMap(std::string_view tag, const nlohmann::json& dict) {
    if (!dict.is_object() || dict.empty()) return nullptr;
    const nlohmann::json* map = &dict;
    // A value under the tag wins over the outer map, whatever its type. With tag t,
    // {"t":{"a":"1"}} gives the inner map and {"a":"1"} gives the outer one, while {"t":"x"} fails
    // the test below and gives null.
    if (const nlohmann::json* inner = FindValue(tag, dict)) map = inner;
    if (!map->is_object() || map->empty()) return nullptr;
    return map;
}

const nlohmann::json* JsonUtils::ListRecordMap(std::string_view tag, const nlohmann::json& dict) {
    const nlohmann::json* map = FindValue(tag, dict);
    if (!map) return nullptr;
    const nlohmann::json* array = FindValue(tag, *map);
    if (!array || !array->is_array() || array->empty()) return nullptr;
    // Returns the map around the array, not the array, because the caller looks the same tag up
    // again to read its elements.
    return map;
}

const nlohmann::json& JsonUtils::MapUnderTag(std::string_view tag, const nlohmann::json& dict) {
    // Static, so the returned reference stays valid after the call. The other results refer into
    // dict, which must therefore outlive them.
    static const nlohmann::json emptyMap = nlohmann::json::object();
    const nlohmann::json* inner = FindValue(tag, dict);
    if (!inner) return dict;
    return inner->is_object() ? *inner : emptyMap;
}

// Looser than PlainRecordMap: the outer map alone is tested for emptiness. A tag holding an empty
// map or a non-map gives an empty map here, not null, and the record then reads with its keys
// missing.
const nlohmann::json* JsonUtils::NonEmptyMapUnderTag(std::string_view tag,
                                                     const nlohmann::json& dict) {
    if (!dict.is_object() || dict.empty()) return nullptr;
    return &MapUnderTag(tag, dict);
}

void JsonUtils::ReportBadValue(std::string_view key, const nlohmann::json& value) {
    // Text is quoted in the log as it stands; any other value is named by its JSON type, such as
    // "number" or "null".
    std::string text = value.is_string() ? value.get<std::string>() : value.type_name();
    Debug::LogError("[JsonUtils] Can't read \"" + std::string(key) + "\" from " + text);
}

std::optional<std::string> JsonUtils::DeserializeStringParam(
    std::string_view key, const nlohmann::json& dict, std::optional<std::string> defaultValue) {
    const nlohmann::json* value = FindValue(key, dict);
    if (!value) return defaultValue;
    // Unlike the number and boolean readers, a value of the wrong type is neither reported nor
    // replaced by the default.
    if (!value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

namespace {

// A scalar field: its text value parsed, or the default with a report.
template <class T, class Parse, class Report>
T ReadScalar(const nlohmann::json* value, T defaultValue, Parse parse, Report report) {
    if (!value) return defaultValue;
    // A bare JSON number fails this test: "5" in quotes is parsed, while an unquoted 5 is reported
    // and gives the default. Text that does not parse falls through to the same report.
    if (value->is_string())
        if (auto parsed = parse(value->get_ref<const std::string&>())) return *parsed;
    report(*value);
    return defaultValue;
}

// Group separators may stand in the integer part ("1,234.5").
std::string WithoutGroupSeparators(std::string_view text) {
    // The integer part ends at the first point or exponent letter, or at the end of the text when
    // there is neither. In "1,234.5" that is index 5, so the comma at 1 is dropped and "1234.5"
    // remains.
    const size_t integerEnd = std::min(text.find_first_of(".eE"), text.size());
    if (text.substr(0, integerEnd).find(',') == std::string_view::npos) return std::string(text);
    std::string plain;
    plain.reserve(text.size());
    bool seenDigit = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        seenDigit = seenDigit || std::isdigit(static_cast<unsigned char>(c));
        // A comma before the first digit or after the integer part is kept for the number parser
        // to judge. Group width is not checked, so "1,2,3" becomes "123".
        if (c == ',' && i < integerEnd && seenDigit) continue;
        plain += c;
    }
    return plain;
}

}  // namespace

int JsonUtils::DeserializeIntParam(std::string_view key, const nlohmann::json& dict,
                                   int defaultValue) {
    return ReadScalar(FindValue(key, dict), defaultValue, ParseInt,
                      [key](const nlohmann::json& value) { ReportBadValue(key, value); });
}

float JsonUtils::DeserializeFloatParam(std::string_view key, const nlohmann::json& dict,
                                       float defaultValue) {
    return ReadScalar(FindValue(key, dict), defaultValue, ParseFloat,
                      [key](const nlohmann::json& value) { ReportBadValue(key, value); });
}

double JsonUtils::DeserializeDoubleParam(std::string_view key, const nlohmann::json& dict,
                                         double defaultValue) {
    return ReadScalar(FindValue(key, dict), defaultValue, ParseDouble,
                      [key](const nlohmann::json& value) { ReportBadValue(key, value); });
}

bool JsonUtils::DeserializeBoolParam(std::string_view key, const nlohmann::json& dict,
                                     bool defaultValue) {
    return ReadScalar(FindValue(key, dict), defaultValue, ParseBool,
                      [key](const nlohmann::json& value) { ReportBadValue(key, value); });
}

bool JsonUtils::DeserializeBareBoolParam(std::string_view key, const nlohmann::json& dict,
                                         bool defaultValue) {
    const nlohmann::json* value = FindValue(key, dict);
    if (!value) return defaultValue;
    if (value->is_boolean()) return value->get<bool>();
    ReportBadValue(key, *value);
    return defaultValue;
}

// Shared walk of the list readers; parseElement decides whether a bad element is dropped or
// replaced. A missing key returns the default as it is, possibly none.
template <class T, class ParseElement>
std::optional<std::vector<T>> JsonUtils::ReadList(std::string_view key, const nlohmann::json& dict,
                                                  std::optional<std::vector<T>> defaultValue,
                                                  ParseElement parseElement) {
    const nlohmann::json* value = FindValue(key, dict);
    if (!value) return defaultValue;
    // Elements read are added after the default's own: default [1] with ["2","3"] gives [1,2,3]. A
    // value that is not an array leaves the default unchanged, or gives an empty list when there
    // is none, without a report.
    std::vector<T> list = defaultValue ? std::move(*defaultValue) : std::vector<T>{};
    if (value->is_array()) {
        list.reserve(list.size() + value->size());
        for (const auto& element : *value) parseElement(key, element, list);
    }
    return list;
}

std::optional<std::vector<std::string>> JsonUtils::DeserializeStringListParam(
    std::string_view key, const nlohmann::json& dict,
    std::optional<std::vector<std::string>> defaultValue) {
    return ReadList(key, dict, std::move(defaultValue),
                    [](std::string_view, const nlohmann::json& element, auto& list) {
                        // Elements that are not text are skipped silently; empty strings are kept.
                        if (element.is_string()) list.push_back(element.get<std::string>());
                    });
}

namespace {

// A list element's text parsed; none for an element that is not text or does not parse.
template <class Parse>
auto ParseElement(const nlohmann::json& element, Parse parse)
    -> decltype(parse(std::string_view{})) {
    // The return type is whatever optional parse yields, which lets one helper serve the int,
    // float and bool lists.
    if (!element.is_string()) return std::nullopt;
    return parse(element.get_ref<const std::string&>());
}

}  // namespace

std::optional<std::vector<int>> JsonUtils::DeserializeIntListParam(
    std::string_view key, const nlohmann::json& dict,
    std::optional<std::vector<int>> defaultValue) {
    return ReadList(key, dict, std::move(defaultValue),
                    [](std::string_view key, const nlohmann::json& element, auto& list) {
                        // A bad element is reported and left out, so later ones move up:
                        // ["1","x","3"] gives [1,3].
                        if (auto parsed = ParseElement(element, ParseInt))
                            list.push_back(*parsed);
                        else
                            ReportBadValue(key, element);
                    });
}

std::optional<std::vector<float>> JsonUtils::DeserializeFloatListParam(
    std::string_view key, const nlohmann::json& dict,
    std::optional<std::vector<float>> defaultValue) {
    return ReadList(key, dict, std::move(defaultValue),
                    [](std::string_view key, const nlohmann::json& element, auto& list) {
                        auto parsed = ParseElement(element, ParseFloat);
                        if (!parsed) ReportBadValue(key, element);
                        // A bad element keeps its place as 0, so ["1","x","3"] gives [1,0,3] and
                        // lists matched by index stay aligned, unlike the int reader.
                        list.push_back(parsed.value_or(0.f));
                    });
}

std::optional<std::vector<bool>> JsonUtils::DeserializeBoolListParam(
    std::string_view key, const nlohmann::json& dict,
    std::optional<std::vector<bool>> defaultValue) {
    return ReadList(key, dict, std::move(defaultValue),
                    [](std::string_view key, const nlohmann::json& element, auto& list) {
                        auto parsed = ParseElement(element, ParseBool);
                        if (!parsed) ReportBadValue(key, element);
                        // As with floats, a bad element holds its position, here as false.
                        list.push_back(parsed.value_or(false));
                    });
}

std::string JsonUtils::FormatFloat(float value) {
    return platform::NumberFormat::Format(value);
}

std::string JsonUtils::FormatDouble(double value) {
    // Past 2^53 a double no longer holds every whole number, so the general form is as exact.
    constexpr double kExactWholeLimit = 9007199254740992.0;
    // The limit also keeps the cast within the 64-bit range. NaN fails the equality and infinity
    // fails the limit, so both take the general form; 1e6 becomes 1000000, and -0.0 loses its
    // sign.
    if (std::trunc(value) == value && std::fabs(value) <= kExactWholeLimit)
        return platform::NumberFormat::Format(static_cast<std::int64_t>(value));
    return platform::NumberFormat::Format(value);
}

// Group separators are not stripped here, as they are for float and double; the text is passed on
// unchanged.
std::optional<int> JsonUtils::ParseInt(std::string_view text) {
    return platform::NumberFormat::TryParseInt(text);
}

std::optional<float> JsonUtils::ParseFloat(std::string_view text) {
    return platform::NumberFormat::TryParseFloat(WithoutGroupSeparators(text));
}

std::optional<double> JsonUtils::ParseDouble(std::string_view text) {
    return platform::NumberFormat::TryParseDouble(WithoutGroupSeparators(text));
}

// Surrounding blanks and letter case are ignored, so " TRUE " reads as true. Empty text, "1" and
// "yes" match neither word and give no value, which lets callers tell a bad value from false.
std::optional<bool> JsonUtils::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, kTrue)) return true;
    if (EqualsIgnoringCase(text, kFalse)) return false;
    return std::nullopt;
}

}  // namespace PlexaRunnerEngine
