#pragma once

#include <string>

namespace Vorta {

// A per-character tuning value of a hero state, looked up by character id and parameter name.
struct TweakConfigState {
    std::string AlienId;
    std::string Parameter;
    float Value = 0.f;
};

}  // namespace Vorta
