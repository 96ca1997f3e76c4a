#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The text of a template, scene or data asset as a JSON document. Nesting is bounded, since
// building objects, copying values and writing them out all recurse over the document.
class JsonDocument {
  public:
    // Lists and objects inside each other, the outermost counting as 1.
    static constexpr int kMaxDepth = 256;

    // Throws std::runtime_error saying what is wrong: not JSON, or nested too deep.
    static nlohmann::json Parse(const std::string& text);
};

}  // namespace platform
