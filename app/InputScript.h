#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vorta_app {

// One scripted input event: "<seconds> <event> [args]".
struct ScriptEvent {
    enum class Kind {
        SwipeLeft,
        SwipeRight,
        SwipeUp,
        SwipeDown,
        Tap,
        DoubleTap,
        Key,
        Click,
        Back,
        // A touch stroke from (x, y) to (toX, toY); in a window, a mouse drag.
        Drag,
        // The window's close button; headless, the same quit.
        Close
    };
    double seconds = 0.0;
    Kind kind = Kind::Tap;
    float x = 0.f;
    float y = 0.f;
    float toX = 0.f;
    float toY = 0.f;
    std::string name;
    int line = 0;
};

// The events of an input script in time order. Blank lines and lines starting with '#'
// are skipped; the first bad line stops parsing with its number.
class InputScript {
  public:
    // The longest script Load reads: 16 MiB.
    static constexpr size_t kMaxBytes = size_t(16) << 20;

    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);

    const std::vector<ScriptEvent>& events() const { return events_; }

  private:
    std::vector<ScriptEvent> events_;
};

}  // namespace vorta_app
