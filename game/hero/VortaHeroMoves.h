#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/ChangeLaneDirection.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "PlexaRunnerEngine/hero/TrackRaycast.h"

namespace PlexaRunnerEngine {
class ControllerConfig;
class DestructibleObject;
class GameCharacter;
class ModuleObject;
class PlayerState;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class VortaEnemyDetector;
class VortaPlayerController;

// The reactions the game's airborne, rolling and attacking states share: attacks on detected
// enemies, what an attack's hit reaches, and the skill tap.
class VortaHeroMoves {
  public:
    // What a skill tap does for a character other than the dashing alien.
    enum class TapShoot { Never, AtOnce, Queued };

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
    // The lane width of the menu mode; the hero's own without one.
    static float TrackWidth(const PlexaRunnerEngine::PlayerState& state);
    // The side attack (42, 43) on the nearest enemy beside, when the character has the move
    // attack and the enemy is close enough sideways; 0 when there is none.
    static int SideAttackId(const PlexaRunnerEngine::PlayerState& state,
                            const VortaEnemyDetector* detector,
                            PlexaRunnerEngine::ChangeLaneDirection direction);
    // The side attack from the air on an enemy above and beside (61, 62), when the character
    // has the move attack; false when there is none.
    static bool AirSideAttack(PlexaRunnerEngine::PlayerState& state, VortaEnemyDetector* detector,
                              PlexaRunnerEngine::ChangeLaneDirection direction);
    // The up attack on an enemy above, when the character has the jump attack; false when
    // there is none.
    static bool UpAttack(PlexaRunnerEngine::PlayerState& state, const VortaEnemyDetector* detector);
    // The drop attack on the enemies below when the character has it and there are any, else
    // the drop.
    static void DropOrDropAttack(PlexaRunnerEngine::PlayerState& state,
                                 VortaEnemyDetector* detector);
    // The same only with a detector and the drop attack; nothing otherwise.
    static void DropFromTheAir(PlexaRunnerEngine::PlayerState& state, VortaEnemyDetector* detector);
    // The track object within the controller's MinSlopeToFall below the current character
    // whose hit lies nearest to the state's own object; none without a current character.
    static PlexaRunnerEngine::TrackRaycast::TrackHit GroundBelow(
        const PlexaRunnerEngine::PlayerState& state);
    // The level record's attack value of that character; 0 without one.
    static int AttackOf(const PlexaRunnerEngine::GameCharacter* character);
    // A character that avoids attacks still breaks a box that allows it.
    static bool CanBreakBoxesBySide(const PlexaRunnerEngine::PlayerState& state,
                                    const PlexaRunnerEngine::DestructibleObject* object);
    // What a side or drop attack's hit hurts: the live objects handed over at its start and
    // the destructible object touched on layer "Enemy" when the list lacks it, each once.
    static std::vector<PlexaRunnerEngine::DestructibleObject*> AffectedObjects(
        const VortaEnemyDetector* detector, PlexaRunnerEngine::ModuleObject* touched);
    // The sorcerer boss's hit object.
    static bool IsWarlox(const PlexaRunnerEngine::ModuleObject* object);
    static bool IsEnemyOrBoss(const PlexaRunnerEngine::ModuleObject* object);
    // The boss the touched part belongs to goes into its hurt state.
    static void HurtBoss(PlexaRunnerEngine::ModuleObject* touched);
    // The current character's trail of that name on or off, when it has one.
    static void ActivateTrail(const PlexaRunnerEngine::PlayerState& state,
                              const std::string& trailName, bool on);
    // The skill tap: the dashing alien's own skill at once, else the shoot state as `shoot`
    // says (at once, or queued for the end of the state).
    static void SkillTap(PlexaRunnerEngine::PlayerState& state, TapShoot shoot);
};

}  // namespace Vorta
