/*
 * Plays a controller's layers of states and reports their progress to state listeners and to
 * methods of the object. Parameter setters, Play and CrossFade only record values or a request;
 * Step later takes the layers in index order and starts, advances, fires events and changes state
 * on each. Bind builds the layers on demand, so whatever needs layers or parameters goes through
 * it first. Callbacks may change or destroy the animator in mid-step, so the stepping methods
 * return false to end the whole step. They learn of a reset or rebuild from generation_, which a
 * step compares with the number it began with.
 */
#include "platform/anim/Animator.h"

#include "platform/core/EnumInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

using ParameterType = AnimatorControllerParameterType;

// The class befriends this function because the fields are private. Only the authored settings are
// listed, as Bind builds the layers and parameters from the controller.
void DescribeFields(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller_);
    type.Field("speed", &Animator::speed_);
    type.Field("applyRootMotion", &Animator::applyRootMotion_);
}

PLATFORM_REGISTER(Animator, "Animator") {
    DescribeFields(type);
}

// ---------------------------------------------------------------- controller and parameters

void Animator::OnEnable() {
    Rebind();
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    // Setting the controller already in use must not restart its playback.
    if (controller_ == controller) return;
    controller_ = controller;
    // The old layers stay until the next Bind, but the new number already ends a step that is
    // running, for instance when a listener makes this call.
    ++generation_;
}

bool Animator::isInitialized() {
    return Bind();
}

// Compares the wanted controller with the one the layers were built from and rebuilds only on a
// difference. A rebuild throws the old layers away with their weights and pending requests. Two
// empty references also count as equal, hence the null test in the first return.
bool Animator::Bind() {
    if (controller_ == bound_) return bound_ != nullptr;
    bound_ = controller_;
    ++generation_;
    layers_.clear();
    if (!bound_) return false;
    parameters_.Reset(bound_->parameters());
    for (const auto& layer : bound_->layers()) layers_.emplace_back(layer);
    return true;
}

bool Animator::Ready() {
    if (Bind()) return true;
    WarnOnce("has no controller to play");
    return false;
}

void Animator::Rebind() {
    // Raised before Bind, which raises it only for a changed controller. A listener that rebinds
    // the same controller thus ends the running step too.
    ++generation_;
    if (!Bind()) return;
    for (auto& layer : layers_) layer.Reset();
    // Only triggers are cleared here, whereas a new controller has all its parameters reset in
    // Bind.
    parameters_.ClearTriggers();
}

// Gives -1 both without a controller and without a parameter of this name and type. SetParameter
// then writes nothing and GetParameter reads 0.
int Animator::ParameterIndex(const std::string& name, ParameterType type) {
    if (!Ready()) return -1;
    const int index = parameters_.Find(name, type);
    if (index < 0) WarnOnce("has no " + EnumName(type) + " parameter \"" + name + "\"");
    return index;
}

// The four types share one path as double: bools and triggers travel as 1 or 0, and a 32-bit int
// fits without loss.
void Animator::SetParameter(const std::string& name, ParameterType type, double value) {
    const int index = ParameterIndex(name, type);
    if (index >= 0) parameters_.Set(index, value);
}

double Animator::GetParameter(const std::string& name, ParameterType type) {
    const int index = ParameterIndex(name, type);
    return index >= 0 ? parameters_.Get(index) : 0.0;
}

void Animator::SetTrigger(const std::string& name) {
    // The value stays set until a taken transition consumes it, ResetTrigger clears it or a rebind
    // does.
    SetParameter(name, ParameterType::Trigger, 1.0);
}
void Animator::ResetTrigger(const std::string& name) {
    SetParameter(name, ParameterType::Trigger, 0.0);
}
void Animator::SetBool(const std::string& name, bool value) {
    SetParameter(name, ParameterType::Bool, value ? 1.0 : 0.0);
}
bool Animator::GetBool(const std::string& name) {
    return GetParameter(name, ParameterType::Bool) != 0.0;
}
void Animator::SetFloat(const std::string& name, float value) {
    SetParameter(name, ParameterType::Float, value);
}
float Animator::GetFloat(const std::string& name) {
    return float(GetParameter(name, ParameterType::Float));
}
void Animator::SetInteger(const std::string& name, int value) {
    SetParameter(name, ParameterType::Int, value);
}
int Animator::GetInteger(const std::string& name) {
    return int(GetParameter(name, ParameterType::Int));
}

// ---------------------------------------------------------------- layers and states

AnimatorLayerRuntime* Animator::Layer(int layer) {
    // The pointer leads into layers_, which Bind clears and refills, so it must not be kept across
    // a change of controller.
    if (!Ready()) return nullptr;
    if (layer >= 0 && layer < int(layers_.size())) return &layers_[layer];
    WarnOnce("has no layer " + std::to_string(layer));
    return nullptr;
}

// A given layer is searched alone. A negative one means searching them in order, and the first
// match wins: with "Run" on layers 1 and 2, -1 gives layer 1 and the state's index there.
std::pair<int, int> Animator::FindTarget(const std::string& stateName, int layer) {
    if (layer >= 0) {
        AnimatorLayerRuntime* runtime = Layer(layer);
        if (!runtime) return {-1, -1};
        const int state = runtime->definition().FindState(stateName);
        if (state >= 0) return {layer, state};
        WarnOnce("has no state \"" + stateName + "\" on layer " + std::to_string(layer));
        return {-1, -1};
    }
    if (!Ready()) return {-1, -1};
    for (size_t i = 0; i < layers_.size(); ++i)
        if (int state = layers_[i].definition().FindState(stateName); state >= 0)
            return {int(i), state};
    WarnOnce("has no state \"" + stateName + "\"");
    return {-1, -1};
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    // FindTarget has bound the controller and checked the layer, so the index can be used
    // directly. The request waits for the next step, and a later Play or CrossFade before then
    // replaces it. Its fade of 0 makes Apply switch without a blend.
    auto [index, state] = FindTarget(stateName, layer);
    if (index >= 0)
        layers_[index].request = AnimatorLayerRuntime::Request{state, normalizedTime, 0.0};
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                         int layer) {
    auto [index, state] = FindTarget(stateName, layer);
    if (index < 0) return;
    const AnimatorLayerRuntime& runtime = layers_[index];
    // The fraction is turned into seconds now, by the state playing at the time of the call: 0.25
    // of a 2 second state is a fade of 0.5 seconds. With no current state the length counts as 0,
    // so the request becomes a plain switch.
    const int current = runtime.current.state();
    const double length = current >= 0 ? runtime.State(current).length : 0.0;
    layers_[index].request =
        AnimatorLayerRuntime::Request{state, 0.0, normalizedTransitionDuration * length};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    const AnimatorLayerRuntime* runtime = Layer(layer);
    return runtime ? runtime->Info(runtime->current) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    const AnimatorLayerRuntime* runtime = Layer(layer);
    return runtime ? runtime->Info(runtime->next) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
    const AnimatorLayerRuntime* runtime = Layer(layer);
    return runtime && runtime->InTransition();
}

float Animator::GetLayerWeight(int layer) {
    const AnimatorLayerRuntime* runtime = Layer(layer);
    return runtime ? runtime->weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (AnimatorLayerRuntime* runtime = Layer(layer)) runtime->weight = weight;
}

int Animator::GetLayerIndex(const std::string& layerName) {
    return Bind() ? bound_->GetLayerIndex(layerName) : -1;
}

bool Animator::HasState(int layer, const std::string& stateName) {
    // Uses Bind and its own range check instead of Ready and Layer, so a missing controller or
    // layer answers false without a warning.
    if (!Bind() || layer < 0 || layer >= int(layers_.size())) return false;
    return layers_[layer].definition().FindState(stateName) >= 0;
}

void Animator::FinishCurrentState(int layer) {
    if (AnimatorLayerRuntime* runtime = Layer(layer)) runtime->FinishCurrentState();
}

// ---------------------------------------------------------------- IK goals

bool Animator::ValidGoal(AvatarIKGoal goal) const {
    // The cast turns a negative number into a huge one, so one comparison refuses both ends: -1
    // and 4 both fail against the four goals.
    if (size_t(goal) < ikGoals_.size()) return true;
    WarnOnce("has no IK goal " + std::to_string(int(goal)));
    return false;
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    if (ValidGoal(goal)) ikGoals_[size_t(goal)].position = position;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return ValidGoal(goal) ? ikGoals_[size_t(goal)].position : Vector3(0.f);
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    if (ValidGoal(goal)) ikGoals_[size_t(goal)].positionWeight = weight;
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ValidGoal(goal) ? ikGoals_[size_t(goal)].positionWeight : 0.f;
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    if (ValidGoal(goal)) ikGoals_[size_t(goal)].rotation = rotation;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return ValidGoal(goal) ? ikGoals_[size_t(goal)].rotation : Identity;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    if (ValidGoal(goal)) ikGoals_[size_t(goal)].rotationWeight = weight;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ValidGoal(goal) ? ikGoals_[size_t(goal)].rotationWeight : 0.f;
}

void Animator::WarnOnce(const std::string& message) const {
    // The text itself is the key, so the same complaint about two parameter names is logged twice,
    // once for each. A rebind does not empty the set.
    if (warned_.insert(message).second) Log::Warning("[Animator] " + name() + " " + message);
}

// ---------------------------------------------------------------- stepping

bool Animator::StepScope::Continues() const {
    // The reference comes first, because the other tests read members of an animator that may have
    // been destroyed.
    return self && self->generation_ == generation && self->isActiveAndEnabled();
}

void Animator::Step(float deltaTime) {
    if (!Bind()) return;
    // Taken after Bind, which may raise generation_. An earlier copy would end the step at its
    // first callback.
    const StepScope scope{Ref<Animator>(this), generation_};
    // The speed scales states and cross-fades alike: 0.02 seconds at speed 0.5 moves both by 0.01.
    const double delta = double(deltaTime) * speed_;
    for (size_t layer = 0; layer < layers_.size(); ++layer)
        if (!StepLayer(scope, int(layer), delta)) return;
    PassIK(scope);
}

void Animator::PassIK(const StepScope& scope) {
    const AnimatorController* controller = bound_.Get();
    const size_t count = controller ? controller->layers().size() : 0;
    for (size_t layer = 0; layer < count; ++layer) {
        if (!controller->layers()[layer].ikPass) continue;
        gameObject()->SendMessage(IK_MESSAGE, MethodArg(int(layer)));
        // Asked before the loop reads the controller again, as the receiver may have replaced it
        // or destroyed the animator.
        if (!scope.Continues()) return;
    }
}

// Order within a step: a pending Play or the first entry, time moves on, events passed,
// transitions progress or start, then every playing state's update.
bool Animator::StepLayer(const StepScope& scope, int layer, double delta) {
    if (!StartPending(scope, layer)) return false;
    // This reference survives the callbacks below because layers_ is rebuilt only under a new
    // generation, and each helper then returns false before the reference is used again.
    AnimatorLayerRuntime& runtime = layers_[layer];
    runtime.Advance(delta, parameters_);
    // During a transition both states play, so both pass events, those of the current state first.
    if (!FireEvents(scope, layer, runtime.current) || !FireEvents(scope, layer, runtime.next))
        return false;
    if (!StepTransition(scope, layer, delta)) return false;
    // A state entered earlier in this step gets its update in the same step. One that was just
    // left has had its exit and gets none.
    return Notify(scope, Message::Update, layer, runtime.current) &&
           Notify(scope, Message::Update, layer, runtime.next);
}

bool Animator::StartPending(const StepScope& scope, int layer) {
    AnimatorLayerRuntime& runtime = layers_[layer];
    if (runtime.request) {
        // Copied and cleared before it is applied, so a Play made by a listener on the way is kept
        // for the next step instead of being wiped.
        const AnimatorLayerRuntime::Request request = *runtime.request;
        runtime.request.reset();
        return Apply(scope, layer, request);
    }
    // Without a request, the layer's first step only announces the state it starts in; later steps
    // have nothing to do here.
    if (runtime.entered) return true;
    runtime.entered = true;
    return Notify(scope, Message::Enter, layer, runtime.current);
}

bool Animator::Apply(const StepScope& scope, int layer,
                     const AnimatorLayerRuntime::Request& request) {
    AnimatorLayerRuntime& runtime = layers_[layer];
    // A fade needs a state to come from, so on a layer not yet entered the request becomes a
    // direct switch.
    if (request.fadeSeconds > 0.0 && runtime.entered) {
        // A cross-fade during a transition fades from the state that was coming in.
        if (runtime.InTransition() && !CompleteTransition(scope, layer)) return false;
        return BeginTransition(scope, layer, request.state, request.fadeSeconds);
    }
    const bool wasEntered = runtime.entered;
    // Both states are saved before they are overwritten, so their exit listeners still learn where
    // they stood. The layer itself moves on first: a listener that asks for the current state
    // during its exit already sees the new one.
    const PlayingState left = runtime.current;
    const PlayingState leftNext = runtime.next;
    runtime.current.Enter(request.state, request.normalizedTime);
    runtime.next.Leave();
    runtime.entered = true;
    // A layer never entered has nothing to exit. Outside a transition leftNext is empty, and
    // Notify passes over it.
    if (wasEntered && !(Notify(scope, Message::Exit, layer, left) &&
                        Notify(scope, Message::Exit, layer, leftNext)))
        return false;
    return Notify(scope, Message::Enter, layer, runtime.current);
}

bool Animator::StepTransition(const StepScope& scope, int layer, double delta) {
    AnimatorLayerRuntime& runtime = layers_[layer];
    if (runtime.InTransition()) {
        // An unfinished blend returns here, so the controller's own transitions cannot interrupt
        // it; only a request can.
        if (!runtime.ProgressTransition(delta)) return true;
        if (!CompleteTransition(scope, layer)) return false;
    }
    // Also reached when a blend has just ended, so the new state may start leaving again within
    // the same step.
    const AnimatorStateTransition* transition = runtime.FindTransition(parameters_);
    if (!transition) return true;
    // Used up before any listener runs, so a trigger set by the entered state's listener is still
    // there for the next step.
    parameters_.Consume(transition->conditions);
    return BeginTransition(scope, layer, transition->destination, transition->duration);
}

bool Animator::BeginTransition(const StepScope& scope, int layer, int destination, double seconds) {
    AnimatorLayerRuntime& runtime = layers_[layer];
    runtime.BeginTransition(destination, seconds);
    // The incoming state is entered when the blend starts, while the outgoing one plays on and
    // exits only at its end.
    if (!Notify(scope, Message::Enter, layer, runtime.next)) return false;
    // With a duration of 0 both happen in one step: the new state enters, then the old one exits.
    // A direct switch in Apply has the opposite order.
    return seconds > 0.0 || CompleteTransition(scope, layer);
}

bool Animator::CompleteTransition(const StepScope& scope, int layer) {
    // The layer hands back the state it left, so that its exit can be reported after the layer has
    // moved on.
    const PlayingState left = layers_[layer].CompleteTransition();
    return Notify(scope, Message::Exit, layer, left);
}

bool Animator::FireEvents(const StepScope& scope, int layer, const PlayingState& playing) {
    if (playing.state() < 0) return true;
    // Copies: a receiver may move this layer on, or drop the controller.
    const std::shared_ptr<const AnimatorState> state =
        layers_[layer].definition().states[playing.state()];
    const PlayingState window = playing;
    // A state that does not loop plays its events once.
    const int first = state->loop ? window.FirstPlay() : 0;
    const int last = state->loop ? window.LastPlay() : 0;
    // One step can cover several plays of a looping state. Moving from 0.9 to 2.2, an event at 0.1
    // fires at 1.1 and 2.1, and one at 0.5 only at 1.5. Going play by play through a list sorted
    // by time keeps the events in the order they fall due.
    for (int play = first; play <= last; ++play)
        for (const AnimationEvent& event : state->events)
            if (window.Passed(play + double(event.time)) && !SendEvent(scope, event)) return false;
    return true;
}

bool Animator::SendEvent(const StepScope& scope, const AnimationEvent& event) {
    const bool received = gameObject()->SendMessage(event.functionName, event.argument);
    // Comes before the warning, because WarnOnce reads the name of an animator that the receiver
    // may have destroyed.
    if (!scope.Continues()) return false;
    if (!received)
        WarnOnce("has no receiver for the animation event \"" + event.functionName + "\"");
    return true;
}

bool Animator::Notify(const StepScope& scope, Message message, int layer,
                      const PlayingState& playing) {
    // An empty slot counts as success, so callers can pass the next state without asking whether a
    // transition runs.
    if (playing.state() < 0) return true;
    const AnimatorLayerRuntime& runtime = layers_[layer];
    // Taken once before the first call, so all listeners of this message get the same picture even
    // if one of them changes the layer.
    const AnimatorStateInfo info = runtime.Info(playing);
    // A copy: the listeners must outlive a rebind that one of them causes.
    const auto listeners = runtime.Listeners(playing.state());
    // In the order of Message, whose value is the index.
    static constexpr const char* kNames[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    for (const auto& listener : listeners) {
        Engine::SafeCall(this, kNames[int(message)], [&] {
            if (message == Message::Enter)
                listener->OnStateEnter(*this, info, layer);
            else if (message == Message::Update)
                listener->OnStateUpdate(*this, info, layer);
            else
                listener->OnStateExit(*this, info, layer);
        });
        if (!scope.Continues()) return false;
    }
    return true;
}

}  // namespace platform
