/*
 * Holds the shared call list and registers the probe's field and methods by name, so SendMessage
 * can reach Ping and Say.
 */
#include "platform/core/Probe.h"

#include "platform/core/TypeBuilder.h"

namespace platform::testing {

std::vector<std::string>& Probe::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

PLATFORM_REGISTER(Probe, "Tests.Probe") {
    type.Field("counter", &Probe::counter);
    type.Method("Ping", &Probe::Ping);
    type.Method("Say", &Probe::Say);
}

}  // namespace platform::testing
