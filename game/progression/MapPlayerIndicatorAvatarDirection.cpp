/*
 * Registers the poses by name during static initialisation; the numbers repeat the enum's and must
 * stay equal to them.
 */
#include "game/progression/MapPlayerIndicatorAvatarDirection.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool directionRegistered =
    platform::RegisterEnum<Vorta::MapPlayerIndicatorAvatarDirection>(
        "Vorta.MapPlayerIndicatorAvatarDirection",
        {{"Right", 0}, {"RightUp", 1}, {"Up", 2}, {"LeftUp", 3}, {"Left", 4}});

}  // namespace
