/*
 * Passes each message through Write, which drops it while the log is off and otherwise echoes it
 * to stderr with a prefix and hands it to the sinks without one. The switches, the sinks and the
 * id counter sit in one process-wide state that a new engine doesn't reset. LogCapture is itself a
 * sink, attached from its construction to its destruction.
 */
#include "platform/log/Log.h"

#include <iostream>
#include <map>

namespace platform {
namespace {

struct LogState {
    bool enabled = true;
    bool echo = true;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        case LogType::Exception:
            return "exception: ";
        case LogType::Log:
            break;
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}

void Log::Write(LogType type, std::string_view message) {
    auto& state = State();
    if (!state.enabled) return;
    std::string line(message);
    if (state.echo) std::cerr << Prefix(type) << line << '\n';
    // A sink may detach itself while being called; iterate over a snapshot.
    auto sinks = state.sinks;
    // The map is ordered by id, so sinks run in the order they were added. One removed by an
    // earlier sink still gets this line; one added meanwhile waits for the next.
    for (auto& [id, sink] : sinks) sink(type, line);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}

void Log::SetEchoEnabled(bool enabled) {
    State().echo = enabled;
}
bool Log::IsEchoEnabled() {
    return State().echo;
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    // Ids count up from 1 and aren't handed out again after a removal, so removing a stale id
    // leaves later sinks alone.
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

// The sink holds this object's address, which is why copying is deleted. lines_ is declared before
// sinkId_, so it already exists when the sink is attached.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogType type, const std::string& text) {
          lines_.push_back({type, text});
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: "aa" in the line "aaaa" adds 1. The stored text has no
// "error: " prefix to search for.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
