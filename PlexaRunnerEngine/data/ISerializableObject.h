#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/data/ISerializable.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace PlexaRunnerEngine {

// The contract of every record class T. A reader never fails to its caller: text that is not a
// JSON object reads as no map, and each record decides what no map gives. An instance used as
// a reader only dispatches; every call returns a new record.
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
    virtual std::string Serialize(const T* objectToSerialize) const = 0;
    virtual bool Validate(const std::string& /*key*/) const { return true; }
};

}  // namespace PlexaRunnerEngine
