/*
 * Gives condition components a shared id, kind and quantity, and copies them to and from whichever
 * record type the template is given. TData must be default constructible and have matching
 * members.
 */
#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// The authored twin of a condition record TData.
template <class TData>
class ConditionComponent : public platform::Behaviour, public ISerializableComponent<TData> {
    PLATFORM_TYPE(ConditionComponent, platform::Behaviour)

  public:
    std::string Id;
    int Type = 0;
    int Quantity = 0;

    std::shared_ptr<TData> ToData() const override {
        std::shared_ptr<TData> data = CreateDataInstance();
        data->Id = Id;
        data->Type = Type;
        // Overwrites the record's own starting value, so an untouched component exports 0.
        data->Quantity = Quantity;
        return data;
    }
    void FromData(const std::shared_ptr<TData>& data) override {
        if (!data) return;
        // The record's id is optional but the component's is not, so none becomes empty text.
        Id = data->Id.value_or("");
        Type = data->Type;
        Quantity = data->Quantity;
    }
    std::shared_ptr<TData> CreateDataInstance() const override { return std::make_shared<TData>(); }
};

}  // namespace PlexaRunnerEngine
