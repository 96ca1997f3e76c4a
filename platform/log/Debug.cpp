/*
 * Keeps the flag and the log object in function-local statics, made on first use; Reset clears the
 * flag and leaves the log's own settings alone.
 */
#include "platform/log/Debug.h"

namespace platform {
namespace {

bool& DebugBuild() {
    static bool debugBuild = false;
    return debugBuild;
}

}  // namespace

bool Debug::isDebugBuild() {
    return DebugBuild();
}

void Debug::SetDebugBuild(bool debugBuild) {
    DebugBuild() = debugBuild;
}

Log& Debug::logger() {
    static Log log;
    return log;
}

void Debug::Reset() {
    DebugBuild() = false;
}

}  // namespace platform
