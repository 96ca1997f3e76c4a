/*
 * Registers the container's states by name and number, from Discharged at 0 to Transformed at 3,
 * during static initialisation.
 */
#include "game/ui/hud/TransformContainerState.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool transformContainerStateRegistered =
    platform::RegisterEnum<Vorta::TransformContainerState>(
        "Vorta.TransformContainerState",
        {{"Discharged", 0}, {"MidCharged", 1}, {"FullyCharged", 2}, {"Transformed", 3}});

}  // namespace
