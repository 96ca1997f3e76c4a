#pragma once

#include <exception>
#include <string_view>

#include "platform/log/Debug.h"
#include "platform/log/Log.h"
#include "platform/math/MathTypes.h"

namespace platform {
class Object;
}

namespace PlexaRunnerEngine {

// The diagnostics facade every framework and game class logs through. Every call discards
// its arguments, so no behaviour may depend on a log line; the few classes that must be
// heard write to the engine's own log (platform::Log) instead.
class Debug {
  public:
    static void Log(std::string_view) {}
    static void Log(std::string_view, const platform::Object*) {}
    static void LogWarning(std::string_view) {}
    static void LogWarning(std::string_view, const platform::Object*) {}
    template <class... Args>
    static void LogWarningFormat(std::string_view, const Args&...) {}
    static void LogError(std::string_view) {}
    static void LogError(std::string_view, const platform::Object*) {}
    static void LogException(const std::exception&) {}
    static void Assert(bool) {}
    static void Assert(bool, std::string_view) {}
    static void Assert(bool, std::string_view, const platform::Object*) {}
    static void DebugBreak() {}
    static void Break() {}
    static void DrawLine(platform::Vector3, platform::Vector3) {}
    static void DrawLine(platform::Vector3, platform::Vector3, platform::Color) {}
    static void DrawRay(platform::Vector3, platform::Vector3) {}
    static void DrawRay(platform::Vector3, platform::Vector3, platform::Color) {}
    // Pass through to the engine: its debug-build flag and its own log.
    static bool isDebugBuild() { return platform::Debug::isDebugBuild(); }
    static platform::Log& logger() { return platform::Debug::logger(); }
};

}  // namespace PlexaRunnerEngine
