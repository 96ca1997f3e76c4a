/*
 * Registers the names of the hero's collision actions; the numbers listed must stay equal to those
 * in the enum.
 */
#include "PlexaRunnerEngine/hero/CollisionAction.h"

#include "platform/core/EnumInfo.h"

namespace {

using PlexaRunnerEngine::CollisionAction;

[[maybe_unused]] const bool collisionActionRegistered = platform::RegisterEnum<CollisionAction>(
    "PlexaRunnerEngine.CollisionAction",
    {{"None", 0}, {"Block", 1}, {"Hurt", 2}, {"Return", 3}, {"Run", 4}});

}  // namespace
