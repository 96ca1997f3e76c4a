#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/data/FieldTable.h"
#include "PlexaRunnerEngine/data/ISerializable.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace PlexaRunnerEngine {

// The contract of every record class T. A reader never fails to its caller: text that is not a
// JSON object reads as no map, and each record decides what no map gives. An instance used as
// a reader only dispatches; every call returns a new record. T's fields are its table,
// `T::FIELDS`: unless T says otherwise it is written as that table, and ReadRecord reads it.
template <class T>
class ISerializableObject : public ISerializable {
  public:
    virtual std::shared_ptr<T> Deserialize(const std::string& serializedObject) const {
        if (serializedObject.empty()) return nullptr;
        return Deserialize(JsonUtils::Parse(serializedObject));
    }
    // Anything but a JSON object stands for "no map".
    virtual std::shared_ptr<T> Deserialize(const nlohmann::json& objectDict) const = 0;
    std::string Serialize() const override { return Serialize(static_cast<const T*>(this)); }
    // Empty text for no record.
    virtual std::string Serialize(const T* objectToSerialize) const {
        return objectToSerialize ? FieldTable::Write(T::FIELDS, *objectToSerialize) : std::string();
    }
    virtual bool Validate(const std::string& /*key*/) const { return true; }

  protected:
    // A new record with the table read from `map`; none for no map.
    std::shared_ptr<T> ReadRecord(const nlohmann::json* map) const {
        return map ? ReadInto(std::make_shared<T>(), *map) : nullptr;
    }
    // `record`, new, with the table read from `map`.
    std::shared_ptr<T> ReadInto(std::shared_ptr<T> record, const nlohmann::json& map) const {
        FieldTable::Read(T::FIELDS, static_cast<const T&>(*this), *record, map);
        return record;
    }
    // The records that keep their own keys beside their tag: a new R whose `inner` fields come
    // from the map under `tag` (PlainRecordMap; none leaves them new) and whose `outer` fields
    // come from the map as given.
    template <class R, class Inner, class Outer>
    std::shared_ptr<R> ReadSplitRecord(std::string_view tag, const Inner& inner, const Outer& outer,
                                       const nlohmann::json& objectDict) const {
        auto record = std::make_shared<R>();
        const T& reader = static_cast<const T&>(*this);
        if (const nlohmann::json* map = JsonUtils::PlainRecordMap(tag, objectDict))
            FieldTable::Read(inner, reader, *record, *map);
        FieldTable::Read(outer, reader, *record, objectDict);
        return record;
    }
};

}  // namespace PlexaRunnerEngine
