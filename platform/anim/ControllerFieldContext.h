#pragma once

#include <functional>
#include <string>

#include "platform/core/FieldContext.h"

namespace platform {

// Reads the values of a controller file and the fields of its listeners, and copies listeners:
// a bad value is logged under `where` and keeps its default. A controller file has no objects
// for references to point at, so they read as null and are reported.
class ControllerFieldContext : public FieldContext {
  public:
    explicit ControllerFieldContext(std::string where) : where_(std::move(where)) {}

    void ResolveReference(const nlohmann::json& value, const TypeInfo& expected,
                          std::function<void(Object*)> assign) override;
    Object* Remap(Object* original) override { return original; }
    void ReportError(const std::string& message) override;

  private:
    std::string where_;
};

}  // namespace platform
