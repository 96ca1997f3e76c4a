#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorLayerRuntime.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/math/Rotation.h"

namespace platform {

template <class T>
class TypeBuilder;

enum class AvatarIKGoal : int { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Plays a controller's state machines for its object: parameters, layers, transitions, state
// listeners and animation events. The animation system steps every enabled animator once a
// frame, after Update and the routines. Without a controller it does nothing. Switching it
// (or its object) off and on again starts it over: default states, triggers cleared.
class Animator : public Behaviour {
    PLATFORM_TYPE(Animator, Behaviour)

    bool ReceivesUpdates() const override { return false; }
    void OnEnable() override;

    AnimatorController* runtimeAnimatorController() const { return controller_.Get(); }
    // A new controller starts from its defaults at the next step.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    // Whether there is a controller to play.
    bool isInitialized();
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    // By name. A name the controller lacks (for that type) is logged once and ignored;
    // getters then read false or zero.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);

    // Both take effect at the layer's next step, as in the engine. Layer -1 means the first
    // layer that has the state. CrossFade's duration is a fraction of the current state's
    // length.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.f);
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                   int layer = -1);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    // The state a transition blends to; empty outside transitions.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);
    // -1 for a name the controller lacks.
    int GetLayerIndex(const std::string& layerName);
    bool HasState(int layer, const std::string& stateName);

    // Sent to the object's components after each step, once for every layer the controller
    // marks for the IK pass, with the layer's index: the place to set the goals.
    static constexpr const char* IK_MESSAGE = "OnAnimatorIK";

    // IK goals and the look-at are only recorded headless, to be read back.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
    Vector3 GetLookAtPosition() const { return lookAtPosition_; }
    void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }
    float GetLookAtWeight() const { return lookAtWeight_; }

    // Every layer back to its default state and weight, triggers cleared.
    void Rebind();
    // For tests: the layer's current state (or the state its transition blends to) jumps to
    // the end of its play; the next step passes the events on the way, ends the transition
    // and takes an exit-time transition.
    void FinishCurrentState(int layer);

  private:
    friend class AnimatorSystem;
    friend void DescribeFields(TypeBuilder<Animator>& type);

    struct IKGoal {
        Vector3 position{0.f, 0.f, 0.f};
        float positionWeight = 0.f;
        Quaternion rotation = Identity;
        float rotationWeight = 0.f;
    };
    enum class Message { Enter, Update, Exit };
    // One step of this animator. Listeners and events may destroy, switch off, reset or
    // rebind it; the step stops right after the callback that did.
    struct StepScope {
        Ref<Animator> self;
        int generation;
        bool Continues() const;
    };

    void Step(float deltaTime);
    // The IK pass: the message for each IK layer.
    void PassIK(const StepScope& scope);
    bool StepLayer(const StepScope& scope, int layer, double delta);
    bool StartPending(const StepScope& scope, int layer);
    bool Apply(const StepScope& scope, int layer, const AnimatorLayerRuntime::Request& request);
    bool StepTransition(const StepScope& scope, int layer, double delta);
    bool BeginTransition(const StepScope& scope, int layer, int destination, double seconds);
    bool CompleteTransition(const StepScope& scope, int layer);
    bool FireEvents(const StepScope& scope, int layer, const PlayingState& playing);
    bool SendEvent(const StepScope& scope, const AnimationEvent& event);
    bool Notify(const StepScope& scope, Message message, int layer, const PlayingState& playing);

    // Builds the playback for the controller when it changed; false without one.
    bool Bind();
    // Bind, with a warning when there is nothing to play.
    bool Ready();
    AnimatorLayerRuntime* Layer(int layer);
    int ParameterIndex(const std::string& name, AnimatorControllerParameterType type);
    void SetParameter(const std::string& name, AnimatorControllerParameterType type, double value);
    double GetParameter(const std::string& name, AnimatorControllerParameterType type);
    // The layer and state a Play or CrossFade names, or {-1, -1}.
    std::pair<int, int> FindTarget(const std::string& stateName, int layer);
    // Logs a goal outside the enumeration.
    bool ValidGoal(AvatarIKGoal goal) const;
    void WarnOnce(const std::string& message) const;

    Ref<AnimatorController> controller_;
    float speed_ = 1.f;
    bool applyRootMotion_ = false;

    Ref<AnimatorController> bound_;
    AnimatorParameters parameters_;
    std::vector<AnimatorLayerRuntime> layers_;
    // Changes whenever the playback is reset or rebuilt.
    int generation_ = 0;
    std::array<IKGoal, 4> ikGoals_;
    Vector3 lookAtPosition_{0.f};
    float lookAtWeight_ = 0.f;
    mutable std::set<std::string> warned_;
};

}  // namespace platform
