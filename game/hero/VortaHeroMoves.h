#pragma once

#include "PlexaRunnerEngine/hero/ChangeLaneDirection.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "PlexaRunnerEngine/hero/TrackRaycast.h"

namespace PlexaRunnerEngine {
class ControllerConfig;
class ModuleObject;
class PlayerState;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class VortaEnemyDetector;
class VortaPlayerController;

// The reactions the game's airborne and rolling states share: attacks on detected enemies and
// the skill tap.
class VortaHeroMoves {
  public:
    static VortaPlayerController* GameController(const PlexaRunnerEngine::PlayerState& state);
    static const PlexaRunnerEngine::ControllerConfig* ConfigOf(
        const PlexaRunnerEngine::PlayerState& state);
    // The hero's enemy detector, taken by each state at its start.
    static VortaEnemyDetector* DetectorOf(const PlexaRunnerEngine::PlayerState& state);
    static PlexaRunnerEngine::ModuleObject* NearestEnemy(const VortaEnemyDetector* detector,
                                                         PlexaRunnerEngine::EnemyLocation location);
    // With an enemy nearest in that area, marks the area's enemies for the coming strike.
    static bool MarkEnemiesAt(VortaEnemyDetector* detector,
                              PlexaRunnerEngine::EnemyLocation location);
    // The side attack from the air on an enemy above and beside (61, 62), when the character
    // has the move attack; false when there is none.
    static bool AirSideAttack(PlexaRunnerEngine::PlayerState& state, VortaEnemyDetector* detector,
                              PlexaRunnerEngine::ChangeLaneDirection direction);
    // The up attack on an enemy above, when the character has the jump attack; false when
    // there is none.
    static bool UpAttack(PlexaRunnerEngine::PlayerState& state, const VortaEnemyDetector* detector);
    // The track object within the controller's MinSlopeToFall below the current character
    // whose hit lies nearest to the state's own object; none without a current character.
    static PlexaRunnerEngine::TrackRaycast::TrackHit GroundBelow(
        const PlexaRunnerEngine::PlayerState& state);
    // The skill tap: the dashing alien's own skill, else the shoot state when `shoot` is set.
    static void SkillTap(PlexaRunnerEngine::PlayerState& state, bool shoot);
};

}  // namespace Vorta
