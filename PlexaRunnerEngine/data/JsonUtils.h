#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/data/RecordDictionary.h"

namespace PlexaRunnerEngine {

template <class T>
class ISerializableObject;

// Field writers and readers shared by every record; a record's field table picks them by the
// member's type. Each field is a quoted key, a colon and its value, numbers and booleans as
// quoted text. Readers take a parsed map (anything but a JSON object counts as none) and never
// fail to their caller: a missing key gives the default, a bad value is reported and gives the
// default.
class JsonUtils {
  public:
    JsonUtils() = delete;

    // The parsed text; a discarded value (no map) when it is not JSON.
    static nlohmann::json Parse(std::string_view text);

    // ---- writers: a fragment, empty when the key is empty, plus a comma when asked
    static std::string SerializeStringParam(std::string_view key, std::string_view value,
                                            bool addCommaSeparator);
    static std::string SerializeIntParam(std::string_view key, int value, bool addCommaSeparator);
    static std::string SerializeFloatParam(std::string_view key, float value,
                                           bool addCommaSeparator);
    static std::string SerializeDoubleParam(std::string_view key, double value,
                                            bool addCommaSeparator);
    static std::string SerializeBoolParam(std::string_view key, bool value, bool addCommaSeparator);
    // A bare true or false, unquoted.
    static std::string SerializeBareBoolParam(std::string_view key, bool value,
                                              bool addCommaSeparator);
    static std::string SerializeStringListParam(std::string_view key,
                                                const std::vector<std::string>& valuesList,
                                                bool addCommaSeparator);
    static std::string SerializeStringListParam(
        std::string_view key, const std::optional<std::vector<std::string>>& valuesList,
        bool addCommaSeparator);
    static std::string SerializeIntListParam(std::string_view key,
                                             const std::vector<int>& valuesList,
                                             bool addCommaSeparator);
    static std::string SerializeBoolListParam(std::string_view key,
                                              const std::vector<bool>& valuesList,
                                              bool addCommaSeparator);
    static std::string SerializeFloatListParam(std::string_view key,
                                               const std::vector<float>& valuesList,
                                               bool addCommaSeparator);
    // The record's own text, unquoted; empty for no record.
    template <class T>
    static std::string SerializeSerializableParam(std::string_view key,
                                                  const std::shared_ptr<T>& record,
                                                  bool addCommaSeparator) {
        if (!record) return {};
        return Fragment(key, record->Serialize(), addCommaSeparator);
    }
    // An array of the records' texts; missing records are left out.
    template <class T>
    static std::string SerializeListParam(std::string_view key,
                                          const std::vector<std::shared_ptr<T>>& valuesList,
                                          bool addCommaSeparator) {
        std::vector<std::string> texts;
        texts.reserve(valuesList.size());
        for (const auto& record : valuesList)
            if (record) texts.push_back(record->Serialize());
        return ArrayFragment(key, texts, addCommaSeparator);
    }
    // The records in filing order, as a list.
    template <class T>
    static std::string SerializeDictionaryParam(std::string_view key,
                                                const RecordDictionary<T>& records,
                                                bool addCommaSeparator) {
        std::vector<std::shared_ptr<T>> list;
        list.reserve(records.size());
        for (const auto& entry : records) list.push_back(entry.second);
        return SerializeListParam(key, list, addCommaSeparator);
    }

    // ---- record steps
    // Cuts a final comma and wraps the fields in braces.
    static std::string CloseRecord(std::string fields);
    // The map a plain record reads its keys from: the map itself, or the map under the record's
    // own tag; null when the map is none or empty, or the tag holds no map or an empty one.
    static const nlohmann::json* PlainRecordMap(std::string_view tag, const nlohmann::json& dict);
    // The map under `tag` when `dict` has that key (an empty map when the value is not one),
    // else `dict` itself.
    static const nlohmann::json& MapUnderTag(std::string_view tag, const nlohmann::json& dict);
    // MapUnderTag of a map that is not none or empty; null otherwise.
    static const nlohmann::json* NonEmptyMapUnderTag(std::string_view tag,
                                                     const nlohmann::json& dict);
    // The value under `key`; null when the map is none, the key is empty or absent.
    static const nlohmann::json* FindValue(std::string_view key, const nlohmann::json& dict);

    // The map a list record reads its records from: the map under its tag, when it holds a
    // non-empty array under the same tag again; null otherwise.
    static const nlohmann::json* ListRecordMap(std::string_view tag, const nlohmann::json& dict);

    // ---- readers
    // The value when it is text; none when it is anything else.
    static std::optional<std::string> DeserializeStringParam(
        std::string_view key, const nlohmann::json& dict, std::optional<std::string> defaultValue);
    static int DeserializeIntParam(std::string_view key, const nlohmann::json& dict,
                                   int defaultValue);
    static float DeserializeFloatParam(std::string_view key, const nlohmann::json& dict,
                                       float defaultValue);
    static double DeserializeDoubleParam(std::string_view key, const nlohmann::json& dict,
                                         double defaultValue);
    static bool DeserializeBoolParam(std::string_view key, const nlohmann::json& dict,
                                     bool defaultValue);
    // Only a JSON boolean reads; anything else is reported and gives the default.
    static bool DeserializeBareBoolParam(std::string_view key, const nlohmann::json& dict,
                                         bool defaultValue);
    // List readers append to the default (or a new list) whenever the key is present.
    static std::optional<std::vector<std::string>> DeserializeStringListParam(
        std::string_view key, const nlohmann::json& dict,
        std::optional<std::vector<std::string>> defaultValue);
    static std::optional<std::vector<int>> DeserializeIntListParam(
        std::string_view key, const nlohmann::json& dict,
        std::optional<std::vector<int>> defaultValue);
    static std::optional<std::vector<float>> DeserializeFloatListParam(
        std::string_view key, const nlohmann::json& dict,
        std::optional<std::vector<float>> defaultValue);
    static std::optional<std::vector<bool>> DeserializeBoolListParam(
        std::string_view key, const nlohmann::json& dict,
        std::optional<std::vector<bool>> defaultValue);
    // Each element goes to the dispatching reader as a map (an element that is not one reads
    // as none); records that come back are appended.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> DeserializeListParam(
        std::string_view key, const nlohmann::json& dict,
        const ISerializableObject<T>& deserializer,
        std::type_identity_t<std::optional<std::vector<std::shared_ptr<T>>>> defaultValue) {
        const nlohmann::json* value = FindValue(key, dict);
        if (!value) return defaultValue;
        std::vector<std::shared_ptr<T>> list =
            defaultValue ? std::move(*defaultValue) : std::vector<std::shared_ptr<T>>{};
        if (value->is_array()) {
            list.reserve(list.size() + value->size());
            for (const auto& element : *value)
                if (auto record = deserializer.Deserialize(element))
                    list.push_back(std::move(record));
        }
        return list;
    }
    // Each record the reader gives is filed under its id, a later one replacing an earlier one;
    // none when the key is missing, no records when the value is not a list.
    template <class T>
    static std::optional<RecordDictionary<T>> DeserializeDictionaryParam(
        std::string_view key, const nlohmann::json& dict,
        const ISerializableObject<T>& elementReader) {
        const nlohmann::json* value = FindValue(key, dict);
        if (!value) return std::nullopt;
        RecordDictionary<T> records;
        if (value->is_array())
            for (const auto& element : *value)
                if (auto record = elementReader.Deserialize(element))
                    records.Set(record->Id, record);
        return records;
    }
    // The nested record as its reader gives it, none included; a new T reads when no reader is
    // given.
    template <class T>
    static std::shared_ptr<T> DeserializeSerializableParam(
        std::string_view key, const nlohmann::json& dict, const ISerializableObject<T>* serializer,
        std::type_identity_t<std::shared_ptr<T>> defaultValue) {
        const nlohmann::json* value = FindValue(key, dict);
        if (!value) return defaultValue;
        if (serializer) return serializer->Deserialize(*value);
        return T().Deserialize(*value);
    }

    // ---- number and text forms, invariant culture
    static std::string FormatFloat(float value);
    // A whole number is written as its digits (no exponent form), so counts stay exact in text.
    static std::string FormatDouble(double value);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);
    // `text` in double quotes; quote, backslash and control characters escaped.
    static void AppendQuoted(std::string& out, std::string_view text);

  private:
    static std::string Fragment(std::string_view key, std::string_view rawValue,
                                bool addCommaSeparator);
    static std::string ArrayFragment(std::string_view key, const std::vector<std::string>& rawItems,
                                     bool addCommaSeparator);
    template <class T, class Format>
    static std::string QuotedListFragment(std::string_view key, const std::vector<T>& values,
                                          bool addCommaSeparator, Format format);
    template <class T, class ParseElement>
    static std::optional<std::vector<T>> ReadList(std::string_view key, const nlohmann::json& dict,
                                                  std::optional<std::vector<T>> defaultValue,
                                                  ParseElement parseElement);
    static void ReportBadValue(std::string_view key, const nlohmann::json& value);
};

}  // namespace PlexaRunnerEngine
