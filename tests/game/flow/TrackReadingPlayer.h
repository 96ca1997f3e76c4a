#pragma once

#include <array>
#include <string>

#include "app/InputScript.h"
#include "game/flow/BossFighter.h"
#include "game/flow/EnemyHunter.h"
#include "game/flow/LaneSight.h"
#include "game/flow/TrackLookout.h"
#include "game/flow/TutorialAnswerer.h"

namespace PlexaRunnerEngine {
class PlayerController;
}

namespace Vorta {
class VortaGameManager;
}

namespace Vorta::testing {

// A test player who plays any level as a competent person does. Each frame he looks down the
// three lanes ahead of the hero (TrackLookout: physics queries only) and reads the hero's
// public state, then swipes in time through the app's scripted input: round what cannot be
// passed in his lane, into the lane that stays clear longest; over what is low, under what is
// high; into an enemy or boss ahead with a roll, the hero's strike, first changing into a
// neighbour lane's enemy when his own has none; towards coins when his lane has none and the way
// there is clear. He fights a level's boss as BossFighter reads it, and knocks out the enemies a
// level's goal asks for as EnemyHunter does. He answers in-run tutorials (TutorialAnswerer). He
// never reads the random stream or which modules the track is made of. Without a hero, or while the
// hero is busy with a move, a frame does nothing.
class TrackReadingPlayer {
  public:
    explicit TrackReadingPlayer(VortaGameManager& game) : game_(game), hunter_(game) {}

    // Call once a frame, before the frame is stepped.
    void Frame();
    bool TransformationAsked() const { return tutorial_.TransformationAsked(); }
    // Where the hero is (metres, lane, state) and what he last saw ahead, for failure messages.
    std::string Where() const;

  private:
    PlexaRunnerEngine::PlayerController* Hero() const;
    void ReadSpeed(const PlexaRunnerEngine::PlayerController& hero);
    bool Ready(const PlexaRunnerEngine::PlayerController& hero) const;
    void Look(const PlexaRunnerEngine::PlayerController& hero);
    // Where he must leave `lane`: at what he cannot pass, or at a jump or roll that would set
    // him down too close before it.
    float BlockedAt(int lane) const;
    bool GoRound(int lane);
    bool PassInLane(int lane);
    // Towards the lane the boss fight wants, or a roll into the boss.
    bool Fight(int lane, const BossFighter::Aim& aim);
    // Into a neighbour lane whose enemy he can reach and strike, when his own has none.
    bool SeekFoes(int lane);
    bool SeekCoins(int lane);
    // Metres ahead he looks.
    float Horizon() const;
    // Metres ahead of a low thing he jumps at, and of a high one `depth` long he rolls at.
    float JumpLead() const;
    float RollLead(float depth) const;
    // The neighbour of `lane` a change may go to now that stays clear longest, or -1.
    int ClearerNeighbour(int lane, float ahead) const;
    // How far lane `to`, a change away in direction `step`, stays clear, counting the lane
    // beyond it when both stay open for a second change; 0 when he cannot change into it now.
    float Reach(int to, int step) const;
    void Swipe(vorta_app::ScriptEvent::Kind kind, double busyFor);

    VortaGameManager& game_;
    TutorialAnswerer tutorial_;
    EnemyHunter hunter_;
    TrackLookout lookout_;
    std::array<LaneSight, 3> sights_;
    float speed_ = 0.f;
    float lastZ_ = 0.f;
    bool hasLastZ_ = false;
    float groundY_ = 0.f;
    float seenAt_ = 0.f;
    float rollDistance_ = 0.f;
    double busyUntil_ = -1.0;
    vorta_app::ScriptEvent::Kind lastSwipe_{};
    float lastSwipeAt_ = 0.f;
};

}  // namespace Vorta::testing
