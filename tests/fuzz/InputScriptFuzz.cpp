// Feeds arbitrary bytes to the input-script parser: a script it takes holds only events that can
// be delivered (finite, non-negative times and finite coordinates) in delivery order, and one it
// refuses names the line that stopped it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.h"

namespace {

using vorta_app::ScriptEvent;

bool Deliverable(const ScriptEvent& event) {
    return std::isfinite(event.seconds) && event.seconds >= 0.0 && std::isfinite(event.x) &&
           std::isfinite(event.y) && event.line >= 1;
}

// In time order, and those of one time in the order of their lines.
bool InOrder(const ScriptEvent& before, const ScriptEvent& after) {
    return before.seconds < after.seconds ||
           (before.seconds == after.seconds && before.line < after.line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = vorta_app::InputScript::Parse(text, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) __builtin_trap();
        return 0;
    }
    const auto& events = script->events();
    for (size_t i = 0; i < events.size(); ++i) {
        if (!Deliverable(events[i])) __builtin_trap();
        if (i > 0 && !InOrder(events[i - 1], events[i])) __builtin_trap();
    }
    return 0;
}
