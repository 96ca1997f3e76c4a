#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/ChangeLaneDirection.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "PlexaRunnerEngine/hero/TrackRaycast.h"
#include "platform/math/MathTypes.h"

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
    // A boss's own track object with no enemy on it (the clown's body): its contact is the hit.
    static bool IsBossBody(const PlexaRunnerEngine::ModuleObject* object);
    // The boss the touched part belongs to goes into its hurt state.
    static void HurtBoss(PlexaRunnerEngine::ModuleObject* touched);
    // The current character's trail of that name on or off, when it has one.
    static void ActivateTrail(const PlexaRunnerEngine::PlayerState& state,
                              const std::string& trailName, bool on);
    // The skill tap: the dashing alien's own skill at once, else the shoot state as `shoot`
    // says (at once, or queued for the end of the state).
    static void SkillTap(PlexaRunnerEngine::PlayerState& state, TapShoot shoot);
    // A swipe that leads off the wall: the side attack (42, 43) when the character has the move
    // attack and an enemy is on that side, else the plain lane change (5, 6). False, doing
    // nothing, without a detector.
    static bool ChangeLaneOffTheWall(PlexaRunnerEngine::PlayerState& state,
                                     const VortaEnemyDetector* detector,
                                     PlexaRunnerEngine::ChangeLaneDirection direction);
    // How a state that left the wall hands over to its queued state.
    struct OffWallArrival {
        // When the queued state may not follow.
        int refused = 0;
        // A queued roll with an enemy ahead and the roll attack.
        int rollAttack = 0;
        // Any other queued state; 0 keeps the queued one.
        int other = 0;
    };
    // A queued jump turns into the up attack (46) on an enemy above, a queued roll into the
    // arrival's roll attack, a queued lane change goes through `changeLane`.
    static void ArriveOffTheWall(
        PlexaRunnerEngine::PlayerState& state, const VortaEnemyDetector* detector,
        const OffWallArrival& arrival,
        const std::function<void(PlexaRunnerEngine::ChangeLaneDirection)>& changeLane);
    // The running shows: the shadow and the running-steps effect on or off.
    static void ShowRunning(const PlexaRunnerEngine::PlayerState& state, bool on);
    // The running-steps effect stops while the game is paused.
    static void PauseSteps(const PlexaRunnerEngine::PlayerState& state, bool pause);
    // The track object a downward ray of `length` from `origin` meets nearest to the state's
    // own object.
    static PlexaRunnerEngine::TrackRaycast::TrackHit TrackHitBelow(
        const PlexaRunnerEngine::PlayerState& state, platform::Vector3 origin, float length);
    // The hit is a hole trigger with collision settings, met at a real point.
    static bool IsHoleTrigger(const PlexaRunnerEngine::TrackRaycast::TrackHit& hit);
    // The enemy is an enemy controller in the hero's lane.
    static bool IsEnemyInHeroLane(const PlexaRunnerEngine::PlayerState& state,
                                  PlexaRunnerEngine::ModuleObject* enemy);
    // A flyer's swipe sideways: nothing towards a blocked side; with the move attack and an
    // enemy on that side the enemies there are handed over and the side attack follows unless
    // `canBreak` refuses the enemies handed over; the plain lane change otherwise.
    static void FlyerChangeLane(
        PlexaRunnerEngine::PlayerState& state, VortaEnemyDetector* detector,
        PlexaRunnerEngine::ChangeLaneDirection direction,
        const std::function<bool(const std::vector<PlexaRunnerEngine::DestructibleObject*>&)>&
            canBreak);
    // A flyer that avoids attacks does not break a box beside; missing entries are skipped.
    static bool FlyerBreaksBoxesBySide(
        const PlexaRunnerEngine::PlayerState& state,
        const std::vector<PlexaRunnerEngine::DestructibleObject*>& objects);
    // The flyer's move this frame at `speed`: towards its lane centre by the share speed / 3 x
    // dt of the distance, `vertical` up, forward.
    static platform::Vector3 FlightStep(const PlexaRunnerEngine::PlayerState& state, float speed,
                                        float dt, float vertical);
};

}  // namespace Vorta
