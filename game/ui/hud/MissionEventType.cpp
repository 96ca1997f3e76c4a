/*
 * Registers the four notice kinds by name and number during static initialisation; both must match
 * the enum.
 */
#include "game/ui/hud/MissionEventType.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool missionEventTypeRegistered =
    platform::RegisterEnum<Vorta::MissionEventType>(
        "Vorta.MissionEventType",
        {{"None", 0}, {"Lives", 1}, {"Archievements", 2}, {"Winconditions", 3}});

}  // namespace
