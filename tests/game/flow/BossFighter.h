#pragma once

namespace PlexaRunnerEngine {
class PlayerController;
}

namespace Vorta::testing {

// How the test player fights the boss of a level, read from the boss's and the hero's public
// state and the engine's physics queries only. A boss standing on the ground (the clown at its
// stop, the landed sorcerer) is met in its lane and struck once the hero's enemy detector has it
// in reach: with a jump when it stands over him, else with a roll when it stands in front, so
// that the move becomes his attack and not a plain move into its body; until then nothing else
// makes him roll at it. Inside the landed robot he runs through the
// nearest crystal button ahead, his own lane's first, while the robot can be hurt, so that no
// button is spent on a round already won. The robot's legs, which no blow hurts, are gone round:
// he keeps to a lane none stomps on. Without a boss, or while it gives nothing to do, the aim is
// empty (lane -1).
class BossFighter {
  public:
    enum class Blow { None, Roll, Jump };
    struct Aim {
        int lane = -1;
        // A standing boss is ahead in that lane; `blow`: the attack to start now, if any.
        bool standing = false;
        Blow blow = Blow::None;
    };

    // `horizon`: metres ahead he looks for the boss and its buttons.
    static Aim Read(PlexaRunnerEngine::PlayerController& hero, float horizon);

  private:
    static Aim Button(const PlexaRunnerEngine::PlayerController& hero, float horizon);
    // The lane nearest his own that no leg of the robot stomps on ahead; none without legs.
    static Aim AwayFromLegs(const PlexaRunnerEngine::PlayerController& hero, float horizon);
    static Blow InReach(PlexaRunnerEngine::PlayerController& hero);
    static int NearestLane(const PlexaRunnerEngine::PlayerController& hero, float x);
};

}  // namespace Vorta::testing
