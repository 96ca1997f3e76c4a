#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Object;
class TypeInfo;

// What reading or copying editor fields needs from its caller: the template loader resolves
// references once every object of the file exists; Instantiate maps references that point
// inside the copied tree to their copies.
class FieldContext {
  public:
    virtual ~FieldContext() = default;

    // A reference value as authored ({"ref": id}, {"asset": "path"} or null); `assign` is
    // called with the resolved object (or null) once it can be.
    virtual void ResolveReference(const nlohmann::json& value, const TypeInfo& expected,
                                  std::function<void(Object*)> assign) = 0;
    // The copy of `original` when it lies inside what is being copied, else `original`. A
    // reference walk hands every referenced object here as well.
    virtual Object* Remap(Object* original) = 0;
    virtual void ReportError(const std::string& message) = 0;
};

}  // namespace platform
