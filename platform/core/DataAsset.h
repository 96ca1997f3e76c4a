#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// A typed asset of data (a character configuration, an environment...): an object with
// registered fields, loaded by path through Resources from
// {"type": "QualifiedName", "fields": {...}}. Derived types register their fields as
// components do.
class DataAsset : public Object {
    PLATFORM_TYPE(DataAsset, Object)

    // Null (and one log line naming the file) when the text is not such an asset.
    static std::unique_ptr<DataAsset> FromJson(const std::string& text, const std::string& file);
};

}  // namespace platform
