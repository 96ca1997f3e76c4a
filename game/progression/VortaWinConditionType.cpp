/*
 * Registers the win-condition kinds with the platform by name and number. The table is written by
 * hand next to the enum in the header, and nothing here compares the two, so a kind that is added,
 * renamed or renumbered there has to be changed here as well.
 */
#include "game/progression/VortaWinConditionType.h"

#include "platform/core/EnumInfo.h"

namespace {

// The registration is a side effect of initialising this constant. Its value is never read, hence
// maybe_unused, which keeps the compiler from warning about it.
[[maybe_unused]] const bool winConditionTypeRegistered =
    platform::RegisterEnum<Vorta::VortaWinConditionType>("Vorta.VortaWinConditionType",
                                                         {{"None", 0},
                                                          {"Meters", 1},
                                                          {"Time", 2},
                                                          {"Coins", 3},
                                                          {"KillEnemies", 4},
                                                          {"KillEnemiesByType", 5},
                                                          {"KillEnemiesByAction", 6},
                                                          {"Score", 7},
                                                          {"Altitude", 8},
                                                          {"Collect", 9},
                                                          {"Action", 10},
                                                          {"Transformations", 11},
                                                          {"BossHit", 12},
                                                          {"WarloxHit", 13},
                                                          {"FeralisHit", 14},
                                                          {"JestrikHit", 15}});

}  // namespace
