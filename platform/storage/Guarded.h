#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

// Storage calls come from game code that expects no exceptions: whatever escapes a library
// or the allocator is logged under `what` ("[Prefs] Flush") and the call returns `fallback`.
inline void ReportGuardedFailure(std::string_view what, const char* reason) noexcept {
    try {
        Log::Error(std::string(what) + " failed: " + reason);
    } catch (...) {
        // Nothing is left to report with.
    }
}

template <typename Body>
void Guarded(std::string_view what, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& e) {
        ReportGuardedFailure(what, e.what());
    } catch (...) {
        ReportGuardedFailure(what, "unknown exception");
    }
}

template <typename Body, typename Result = std::invoke_result_t<Body>>
Result Guarded(std::string_view what, Body&& body, std::type_identity_t<Result> fallback) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& e) {
        ReportGuardedFailure(what, e.what());
    } catch (...) {
        ReportGuardedFailure(what, "unknown exception");
    }
    return fallback;
}

}  // namespace platform
