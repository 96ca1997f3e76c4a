#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogType : int { Log = 0, Warning = 1, Error = 2, Exception = 3 };

// The engine's log. While it is enabled, lines go to stderr (when echoed) and to every
// attached sink, so tests can read what the game printed; a disabled log drops every line.
class Log {
  public:
    using Sink = std::function<void(LogType, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // The game's switch (on at start): off, nothing is written anywhere.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Echo to stderr; sinks receive lines either way.
    static void SetEchoEnabled(bool enabled);
    static bool IsEchoEnabled();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every line written while it lives; the test-side view of the log.
class LogCapture {
  public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    int sinkId_;
};

}  // namespace platform
