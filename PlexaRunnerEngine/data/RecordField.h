#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"

namespace PlexaRunnerEngine {

// What a field reads when its key is missing from the map, or holds a value that does not read.
enum class FieldRule {
    // The value a new record has, so that a record built and one read without the key agree.
    NewValue,
    // Zero: 0, false, empty text (an optional text too), no list, no record. Kept where stored data
    // or a caller tells a
    // missing key from a present one.
    Zero,
    // A missing key keeps the new record's value; a value that does not read gives zero.
    ZeroWhenBad,
    // Written as a bare true or false; only a JSON boolean reads, the new record's value stands
    // otherwise.
    BareFlag,
};

namespace record_field {

template <class T>
struct Unwrapped {
    using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using type = T;
};

// The record class of a nested record, a list of records or records by id; void otherwise.
template <class T>
struct Element {
    using type = void;
};
template <class T>
struct Element<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
struct Element<std::vector<std::shared_ptr<T>>> {
    using type = T;
};
template <class T>
struct Element<RecordDictionary<T>> {
    using type = T;
};

}  // namespace record_field

// One field of a record: its key, its member and how a missing key reads. The member's type
// gives its form: text, an int, a float, a double or a bool as quoted text (a bool bare by its
// rule), a list of those, a nested record, a list of records or records filed by id; an optional
// member is written only when it holds a value. Empty text, an empty list and no record are left
// out. Nested records and lists are read by a plain instance of their class, or by the reader that
// `readerOf`, a function of the reading record, gives, so that a subclass reads them as its own.
// Reading fills a new record: a member the map gives nothing for keeps what its rule says.
template <class Record, class Member, class ReaderOf = std::nullptr_t>
class RecordField {
  public:
    using Value = typename record_field::Unwrapped<Member>::type;
    using ElementRecord = typename record_field::Element<Value>::type;

    constexpr RecordField(std::string_view tag, Member Record::*member,
                          FieldRule rule = FieldRule::NewValue, ReaderOf readerOf = nullptr)
        : tag_(tag), member_(member), rule_(rule), readerOf_(readerOf) {}

    constexpr std::string_view Tag() const { return tag_; }
    // The member of `record`, for whatever walks a table.
    template <class R>
    const Member& Of(const R& record) const {
        return record.*member_;
    }

    // Appends the field and its comma.
    template <class R>
    void Write(const R& record, std::string& out) const {
        const Member& field = record.*member_;
        if constexpr (std::is_same_v<Member, Value>)
            out += WriteValue(field);
        else if (field)
            out += WriteValue(*field);
    }

    // `reader` is the instance that reads `record`.
    template <class Owner, class R>
    void Read(const Owner& reader, R& record, const nlohmann::json& map) const {
        Member& field = record.*member_;
        if (rule_ == FieldRule::ZeroWhenBad && !JsonUtils::FindValue(tag_, map)) return;
        if constexpr (std::is_same_v<Member, int>) {
            field = JsonUtils::DeserializeIntParam(tag_, map, Bad(field));
        } else if constexpr (std::is_same_v<Member, float>) {
            field = JsonUtils::DeserializeFloatParam(tag_, map, Bad(field));
        } else if constexpr (std::is_same_v<Member, double>) {
            field = JsonUtils::DeserializeDoubleParam(tag_, map, Bad(field));
        } else if constexpr (std::is_same_v<Member, bool>) {
            field = rule_ == FieldRule::BareFlag
                        ? JsonUtils::DeserializeBareBoolParam(tag_, map, field)
                        : JsonUtils::DeserializeBoolParam(tag_, map, Bad(field));
        } else if constexpr (std::is_same_v<Member, std::string>) {
            auto text = JsonUtils::DeserializeStringParam(tag_, map, Missing(field));
            field = text ? std::move(*text) : Bad(field);
        } else if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
            // Zero gives empty text for a missing key; a value that is not text gives none.
            field = JsonUtils::DeserializeStringParam(
                tag_, map, rule_ == FieldRule::Zero ? std::optional<std::string>("") : field);
        } else if constexpr (std::is_same_v<Value, std::shared_ptr<ElementRecord>>) {
            field = JsonUtils::DeserializeSerializableParam<ElementRecord>(
                tag_, map, &ElementReader(reader), Missing(field));
        } else if (auto list = ReadList(reader, map)) {
            field = std::move(*list);
        } else if (rule_ == FieldRule::Zero) {
            field = Member{};
        }
    }

  private:
    Member Missing(const Member& current) const {
        return rule_ == FieldRule::Zero ? Member{} : current;
    }
    Member Bad(const Member& current) const {
        return rule_ == FieldRule::Zero || rule_ == FieldRule::ZeroWhenBad ? Member{} : current;
    }

    std::string WriteValue(const Value& value) const {
        if constexpr (std::is_same_v<Value, std::string>)
            return JsonUtils::SerializeStringParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, int>)
            return JsonUtils::SerializeIntParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, float>)
            return JsonUtils::SerializeFloatParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, double>)
            return JsonUtils::SerializeDoubleParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, bool>)
            return rule_ == FieldRule::BareFlag
                       ? JsonUtils::SerializeBareBoolParam(tag_, value, true)
                       : JsonUtils::SerializeBoolParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, std::vector<std::string>>)
            return JsonUtils::SerializeStringListParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, std::vector<int>>)
            return JsonUtils::SerializeIntListParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, std::vector<bool>>)
            return JsonUtils::SerializeBoolListParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, std::shared_ptr<ElementRecord>>)
            return JsonUtils::SerializeSerializableParam(tag_, value, true);
        else if constexpr (std::is_same_v<Value, RecordDictionary<ElementRecord>>)
            return JsonUtils::SerializeDictionaryParam(tag_, value, true);
        else
            return JsonUtils::SerializeListParam(tag_, value, true);
    }

    // The list the map holds; none when the key is missing.
    template <class Owner>
    std::optional<Value> ReadList(const Owner& reader, const nlohmann::json& map) const {
        if constexpr (std::is_same_v<Value, std::vector<std::string>>)
            return JsonUtils::DeserializeStringListParam(tag_, map, std::nullopt);
        else if constexpr (std::is_same_v<Value, std::vector<int>>)
            return JsonUtils::DeserializeIntListParam(tag_, map, std::nullopt);
        else if constexpr (std::is_same_v<Value, std::vector<bool>>)
            return JsonUtils::DeserializeBoolListParam(tag_, map, std::nullopt);
        else if constexpr (std::is_same_v<Value, RecordDictionary<ElementRecord>>)
            return JsonUtils::DeserializeDictionaryParam(tag_, map, ElementReader(reader));
        else
            return JsonUtils::DeserializeListParam(tag_, map, ElementReader(reader), std::nullopt);
    }

    template <class Owner>
    const ISerializableObject<ElementRecord>& ElementReader(const Owner& reader) const {
        if constexpr (std::is_same_v<ReaderOf, std::nullptr_t>) {
            static const ElementRecord plainReader;
            return plainReader;
        } else {
            return (reader.*readerOf_)();
        }
    }

    std::string_view tag_;
    Member Record::*member_;
    FieldRule rule_;
    ReaderOf readerOf_;
};

}  // namespace PlexaRunnerEngine
