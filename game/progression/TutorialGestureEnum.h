#pragma once

namespace Vorta {

// The action a tutorial step waits for: a gesture the tutorial performs for the player, a
// continue, or a transformation (into any alien, or into a given one).
enum class TutorialGestureEnum : int {
    SwipeRightEvent = 0,
    SwipeLeftEvent = 1,
    SwipeUpEvent = 2,
    SwipeDownEvent = 3,
    TapEvent = 4,
    Continue = 5,
    Transformation = 6,
    TransformationQuadrox = 7,
    TransformationPyrokin = 8,
    TransformationCrystallor = 9,
    TransformationDashrex = 10,
    TransformationRollosaur = 11,
    TransformationAquaryx = 12,
    TransformationMechlin = 13,
    TransformationThornak = 14,
    TransformationMicronis = 15,
    TransformationBuzzmire = 16,
};

}  // namespace Vorta
