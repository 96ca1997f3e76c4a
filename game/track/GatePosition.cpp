/*
 * Registers the position names with the numbers of the enum; both lists must stay in step.
 */
#include "game/track/GatePosition.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool gatePositionRegistered = platform::RegisterEnum<Vorta::GatePosition>(
    "Vorta.GatePosition", {{"None", 0}, {"Right", 1}, {"Left", 2}, {"Center", 3}});

}  // namespace
