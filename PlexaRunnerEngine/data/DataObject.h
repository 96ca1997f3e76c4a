#pragma once

#include <string>
#include <tuple>

#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// Base of the records that carry the five common fields. Such a record is never none when
// read: no map, or an empty one, gives a record with every default. Its table starts with
// FIELDS; the record decides which map they are read from.
class DataObject {
  public:
    std::string Id;
    std::string Name;
    std::string Description;
    std::string PrefabPath;
    std::string ImagePath;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &DataObject::Id},
        RecordField{"name", &DataObject::Name},
        RecordField{"desc", &DataObject::Description},
        RecordField{"prefab", &DataObject::PrefabPath},
        RecordField{"image", &DataObject::ImagePath},
    };

    virtual ~DataObject() = default;

    virtual bool ValidateDataObject() const { return true; }
};

}  // namespace PlexaRunnerEngine
