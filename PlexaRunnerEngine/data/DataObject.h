#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace PlexaRunnerEngine {

// Base of the records that carry the five common fields. Such a record is never none when
// read: no map, or an empty one, gives a record with every default.
class DataObject {
  public:
    static constexpr std::string_view TAG_THIS_OBJECT = "dataobject";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_NAME = "name";
    static constexpr std::string_view TAG_DESC = "desc";
    static constexpr std::string_view TAG_PREFAB_PATH = "prefab";
    static constexpr std::string_view TAG_IMAGE_PATH = "image";

    std::string Id;
    std::string Name;
    std::string Description;
    std::string PrefabPath;
    std::string ImagePath;

    virtual ~DataObject() = default;

    virtual std::string SerializeDataObject() const { return SerializeDataObject(this); }
    // The five fields, each with its comma, empty ones left out, without braces.
    virtual std::string SerializeDataObject(const DataObject* objectToSerialize) const;
    template <class T>
    std::shared_ptr<T> DeserializeDataObject(const std::string& serializedObject) const {
        if (serializedObject.empty()) return nullptr;
        return DeserializeDataObject<T>(JsonUtils::Parse(serializedObject));
    }
    // A new T; the common fields come from the map under this record's tag when it has one.
    template <class T>
    std::shared_ptr<T> DeserializeDataObject(const nlohmann::json& objectDict) const {
        auto record = std::make_shared<T>();
        ReadCommonFields(*record, GetThisObjectTag(), objectDict);
        return record;
    }
    virtual bool ValidateDataObject() const { return true; }
    virtual std::string_view GetThisObjectTag() const { return TAG_THIS_OBJECT; }

  private:
    static void ReadCommonFields(DataObject& record, std::string_view tag,
                                 const nlohmann::json& objectDict);
};

}  // namespace PlexaRunnerEngine
