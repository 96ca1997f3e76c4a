#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/MethodArg.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// The engine's numbers, so authored data may give either the name or the number.
enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode : int {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    // The value it starts with: a number, or 1 / 0 for bools and triggers.
    double defaultValue = 0.0;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0.f;
};

struct AnimatorStateTransition {
    int destination = -1;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;  // normalised
    float duration = 0.f;  // seconds
};

// A method of the animator's object called when a state's playback passes `time`.
struct AnimationEvent {
    float time = 0.f;  // normalised, 0 to 1
    std::string functionName;
    MethodArg argument;
};

struct AnimatorState {
    std::string name;
    std::string fullPath;  // "<layer>.<state>", which IsName also accepts
    std::string tag;
    float length = 1.f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.f;
    int speedParameter = -1;             // a Float parameter multiplying speed, or -1
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<AnimatorStateTransition> transitions;
    // Authored listeners; every animator plays with its own copies.
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.f;
    // The animator sends its IK message for this layer after each step.
    bool ikPass = false;
    int defaultState = -1;
    std::vector<std::shared_ptr<const AnimatorState>> states;
    // Checked before the current state's own transitions.
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int FindState(const std::string& stateName) const;
};

// The state machines an animator plays: parameters and layers of states, read from JSON under
// resources/Animators/ (the format is in resources/Animators/README.md) and shared, read-only,
// by every animator that uses it.
class AnimatorController : public Object {
    PLATFORM_TYPE(AnimatorController, Object)

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    int FindParameter(const std::string& parameterName) const;
    int GetLayerIndex(const std::string& layerName) const;

    // Building, done by the reader.
    void AddParameter(AnimatorControllerParameter parameter);
    void AddLayer(AnimatorControllerLayer layer);

  private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace platform
