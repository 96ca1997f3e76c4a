#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/InputScript.h"
#include "game/flow/LaneSight.h"

namespace PlexaRunnerEngine {
class PlayerController;
}

namespace Vorta {
class VortaGameManager;
}

namespace Vorta::testing {

// How the test player knocks out the enemies a level's goal asks for. The human hero only hops
// over an enemy he runs into, so while a goal of enemies knocked out is open and an enemy stands
// ahead, he taps a transformation option the moment the charged wrist device shows one on the
// HUD (the centre one first). In alien form he makes for the nearest enemy ahead: into its lane
// when there is room to settle before the roll that strikes it, or, once it is level with the
// lane beside his, into it with a side attack; a lane with something to go round on the way (a
// shooter's shot) is not entered. An enemy a hit pushes back still standing is struck again the
// same way. Enemies are found with a physics query across the track, each in the lane of its
// attack point; boxes, dying enemies (their volume is no longer solid) and the hero are not.
class EnemyHunter {
  public:
    // One enemy ahead: its lane and its near and far edges in metres ahead of the hero.
    struct Foe {
        int lane = -1;
        float near = 0.f;
        float far = 0.f;
    };

    explicit EnemyHunter(VortaGameManager& game) : game_(game) {}

    // Call on a frame in which the hero runs and is free to act, with what the player sees down
    // the three lanes: a swipe to make now, if any.
    std::optional<vorta_app::ScriptEvent::Kind> Frame(
        const PlexaRunnerEngine::PlayerController& hero, const std::array<LaneSight, 3>& sights,
        float speed);
    // Nothing should draw him aside now: he is after an enemy ahead.
    bool HoldsLane() const { return holdsLane_; }

    // The swipe that takes a hero in `lane`, running at `speed`, to the nearest of `foes`
    // (nearest first): a side attack into a neighbour lane's enemy level with him, a lane change
    // towards one further ahead, or none.
    static std::optional<vorta_app::ScriptEvent::Kind> Approach(
        int lane, const std::vector<Foe>& foes, const std::array<LaneSight, 3>& sights,
        float speed);

  private:
    bool GoalOpen() const;
    // Taps the first transformation option the HUD shows, if any.
    void Transform();
    static std::vector<Foe> FoesAhead(const PlexaRunnerEngine::PlayerController& hero,
                                      float horizon);

    VortaGameManager& game_;
    bool holdsLane_ = false;
    double tappedAt_ = -1.0;
};

}  // namespace Vorta::testing
