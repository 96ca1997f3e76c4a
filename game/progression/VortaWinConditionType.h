/*
 * Defines the numbers that stand for the game's win conditions and ties the shared ones to the
 * framework's enum. Kinds 0 to 11 are each compared with the framework's member of the same name
 * at compile time, so a plain cast between the two enums keeps its meaning for them. The kinds
 * from 12 on exist for the game and have no such check.
 */
#pragma once

#include "PlexaRunnerEngine/data/WinConditionType.h"

namespace Vorta {

// The game's win-condition kinds: the framework's, then the boss hits.
enum class VortaWinConditionType : int {
    // The values are spelled out so that inserting or reordering a member does not shift the
    // others.
    None = 0,
    Meters = 1,
    Time = 2,
    Coins = 3,
    KillEnemies = 4,
    KillEnemiesByType = 5,
    KillEnemiesByAction = 6,
    Score = 7,
    Altitude = 8,
    Collect = 9,
    Action = 10,
    Transformations = 11,
    // No assert below covers this kind or the ones after it, so their numbers must be kept by
    // hand; a changed number would give existing records another meaning.
    BossHit = 12,
    WarloxHit = 13,
    FeralisHit = 14,
    JestrikHit = 15,
};

// Records and saved data carry these numbers, and the framework reads them as its own kinds: a
// shared member that drifts from the framework's number breaks the build here, not the data.
static_assert(static_cast<int>(VortaWinConditionType::None) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::None));
// If the framework moved Meters from 1 to 2, for example, this comparison would be 1 == 2 and
// compilation would stop.
static_assert(static_cast<int>(VortaWinConditionType::Meters) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Meters));
static_assert(static_cast<int>(VortaWinConditionType::Time) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Time));
static_assert(static_cast<int>(VortaWinConditionType::Coins) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Coins));
static_assert(static_cast<int>(VortaWinConditionType::KillEnemies) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::KillEnemies));
static_assert(static_cast<int>(VortaWinConditionType::KillEnemiesByType) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::KillEnemiesByType));
static_assert(static_cast<int>(VortaWinConditionType::KillEnemiesByAction) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::KillEnemiesByAction));
static_assert(static_cast<int>(VortaWinConditionType::Score) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Score));
static_assert(static_cast<int>(VortaWinConditionType::Altitude) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Altitude));
static_assert(static_cast<int>(VortaWinConditionType::Collect) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Collect));
static_assert(static_cast<int>(VortaWinConditionType::Action) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Action));
// The last shared kind. A further kind taken over from the framework needs its own assert here, as
// the checks compare members one by one and do not notice a new one.
static_assert(static_cast<int>(VortaWinConditionType::Transformations) ==
              static_cast<int>(PlexaRunnerEngine::WinConditionType::Transformations));

}  // namespace Vorta
