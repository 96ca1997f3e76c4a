#pragma once

#include <memory>

namespace PlexaRunnerEngine {

// The contract of a scene component that mirrors a record of type T.
template <class T>
class ISerializableComponent {
  public:
    virtual ~ISerializableComponent() = default;
    virtual std::shared_ptr<T> ToData() const = 0;
    // Nothing happens for no record.
    virtual void FromData(const std::shared_ptr<T>& data) = 0;
    virtual std::shared_ptr<T> CreateDataInstance() const = 0;
};

}  // namespace PlexaRunnerEngine
