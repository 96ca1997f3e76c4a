/*
 * Logs the field errors of a controller file and resolves every reference to null.
 */
#include "platform/anim/ControllerFieldContext.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace platform {

void ControllerFieldContext::ResolveReference(const nlohmann::json& value, const TypeInfo&,
                                              std::function<void(Object*)> assign) {
    if (!value.is_null()) ReportError("references are not supported here");
    // Runs for null and non-null values alike, so the caller always gets an answer.
    assign(nullptr);
}

void ControllerFieldContext::ReportError(const std::string& message) {
    Log::Error("[AnimatorController] " + where_ + ": " + message);
}

}  // namespace platform
