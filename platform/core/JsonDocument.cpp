#include "platform/core/JsonDocument.h"

#include <stdexcept>

namespace platform {
namespace {

using nlohmann::json;

struct TooDeep {};

}  // namespace

json JsonDocument::Parse(const std::string& text) {
    // Checked while parsing, so a deep file is refused before it is built whole.
    auto bound = [](int depth, json::parse_event_t event, json&) {
        bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        return json::parse(text, bound);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(std::string("not JSON (") + e.what() + ")");
    } catch (const TooDeep&) {
        throw std::runtime_error("lists and objects nest more than " + std::to_string(kMaxDepth) +
                                 " deep");
    }
}

}  // namespace platform
