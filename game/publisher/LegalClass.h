#pragma once

#include <optional>
#include <string>

#include "game/publisher/LegalInfo.h"

namespace Vorta {

// The remote legal configuration: {"legal": {...}}, keys matched exactly. Only a text that is
// not a JSON object fails to read. Inside it a missing or malformed "legal" reads as all
// defaults, and so does each value of the wrong type or, for a date, outside the int range;
// every such value is logged. Nothing of the text is trusted beyond these fields.
struct LegalClass {
    LegalInfo legal;

    // None (logged) when the text is not a JSON object.
    static std::optional<LegalClass> Read(const std::string& text);
};

}  // namespace Vorta
