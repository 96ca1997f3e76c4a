/*
 * Registers the lane offset names with the numbers of the enum, which must match in both places.
 * The sign gives the side and the size the lanes, so -2 is two lanes left. None is -100 because 0
 * is already a real offset.
 */
#include "game/track/RespawnOffsetLane.h"

#include "platform/core/EnumInfo.h"

namespace {

using Vorta::RespawnOffsetLane;

[[maybe_unused]] const bool respawnOffsetLaneRegistered =
    platform::RegisterEnum<RespawnOffsetLane>("Vorta.RespawnOffsetLane", {{"None", -100},
                                                                          {"ThreeLeft", -3},
                                                                          {"TwoLeft", -2},
                                                                          {"OneLeft", -1},
                                                                          {"Zero", 0},
                                                                          {"OneRight", 1},
                                                                          {"TwoRight", 2},
                                                                          {"ThreeRight", 3}});

}  // namespace
