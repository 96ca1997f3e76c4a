#pragma once

namespace PlexaRunnerEngine {

// The hero's run-time data: lane, speed, lives and the input switch. The centre of lane L
// lies at x = InitialXOffset + TrackWidth * (L - 1).
struct PlayerControllerData {
    bool IsJumping = false;
    bool TouchingFloor = true;
    bool AttackPosition = false;
    // Forward speed handed from one state to the next, per second.
    float CurrentSpeed = 0.f;
    bool IsAlive = false;
    int Lives = 1;
    int ActualLane = 1;
    int PreviousLane = 1;
    float TrackWidth = 3.f;
    float InitialXOffset = 0.f;
    float JumpDestinationHeight = 0.f;
    // Gestures reach the states only while set.
    bool ListenEvents = true;
    bool DoubleJumpEnable = true;

    float LaneX(int lane) const { return InitialXOffset + TrackWidth * float(lane - 1); }
};

}  // namespace PlexaRunnerEngine
