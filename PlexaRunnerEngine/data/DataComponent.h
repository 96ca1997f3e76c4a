#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// The authored twin of a DataObject record on a template.
class DataComponent : public platform::Behaviour {
    PLATFORM_TYPE(DataComponent, platform::Behaviour)

  public:
    std::string Id;
    std::string Name;
    std::string Description;
    std::string PrefabPath;
    std::string ImagePath;

    // Nothing for no record.
    virtual void FromDataObject(const DataObject* dataObject);
    // The five fields copied into `reference`, or into a new T when there is none.
    template <class T>
    std::shared_ptr<T> ToDataObject(std::shared_ptr<T> reference) const {
        if (!reference) reference = std::make_shared<T>();
        reference->Id = Id;
        reference->Name = Name;
        reference->Description = Description;
        reference->PrefabPath = PrefabPath;
        reference->ImagePath = ImagePath;
        return reference;
    }
};

}  // namespace PlexaRunnerEngine
