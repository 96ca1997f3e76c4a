/*
 * Turns the JSON text of a controller into an AnimatorController and logs what it cannot use, with
 * its place in the file. Read takes the base controller first and the file itself second, both
 * through ReadBody and into the same controller_. Parameters are read before layers and states
 * before transitions, because the later parts are stored as indexes into the earlier ones. A wrong
 * entry is skipped or gets a default, and only text that is not a JSON object makes the result
 * null. The place texts grow as the reading goes deeper and serve the messages alone.
 */
#include "platform/anim/AnimatorControllerReader.h"

#include <algorithm>

#include "platform/anim/ControllerFieldContext.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Resources.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using ParameterType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Authored data may give a type as a number, so values outside the enumeration, such as 2, can
// arrive. The 0 that ReadParameter starts with is refused as well.
bool IsKnown(ParameterType type) {
    return type == ParameterType::Float || type == ParameterType::Int ||
           type == ParameterType::Bool || type == ParameterType::Trigger;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// An empty place means the top level of the file and gets no comma before the part.
std::string Joined(const std::string& where, const std::string& part) {
    return where.empty() ? part : where + ", " + part;
}

}  // namespace

// Equality applies to Int alone, and a trigger can only be tested for being set. A mode of 0,
// which ReadCondition sets for one it has yet to read, fails for every type.
bool AnimatorControllerReader::Accepts(ParameterType type, Mode mode) {
    switch (type) {
        case ParameterType::Trigger:
            return mode == Mode::If;
        case ParameterType::Bool:
            return mode == Mode::If || mode == Mode::IfNot;
        case ParameterType::Float:
            return mode == Mode::Greater || mode == Mode::Less;
        case ParameterType::Int:
            return mode == Mode::Greater || mode == Mode::Less || mode == Mode::Equals ||
                   mode == Mode::NotEqual;
    }
    return false;
}

// Calls read for the objects in the list, in order. A missing key is an empty list and no error.
// An entry that is not an object is logged with its index, and the rest are still read. The
// callback gets the place of the list's owner, without the index.
template <class F>
void AnimatorControllerReader::ForEachObject(const Json& owner, const char* key,
                                             const std::string& where, F&& read) {
    auto list = owner.find(key);
    if (list == owner.end()) return;
    if (!list->is_array()) return Error(where, Quoted(key) + " must be a list");
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].is_object())
            read((*list)[i], where);
        else
            Error(Joined(where, std::string(key) + "[" + std::to_string(i) + "]"),
                  "expected an object (skipped)");
    }
}

// A missing key leaves the value as it was, so callers put the default in first and check the
// result afterwards.
template <class T>
void AnimatorControllerReader::ReadValue(const Json& node, const char* key, T& out,
                                         const std::string& where) {
    auto value = node.find(key);
    if (value == node.end()) return;
    ControllerFieldContext context(file_ + (where.empty() ? "" : ": " + where) + ": " +
                                   Quoted(key));
    FieldTraits<T>::Read(*value, out, context);
}

std::unique_ptr<AnimatorController> AnimatorControllerReader::Read(const std::string& text) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Error("", "not JSON");
        return nullptr;
    }
    if (!root.is_object()) {
        Error("", "not a JSON object");
        return nullptr;
    }
    controller_ = std::make_unique<AnimatorController>();
    // One counter runs through the base and the file, so the file's layers follow those of the
    // base: after two base layers, the first own layer has index 2.
    int layerIndex = 0;
    ReadBase(root, layerIndex);
    ReadBody(root, layerIndex);
    // Logged only; the controller is still returned.
    if (controller_->layers().empty()) Error("", "no layers");
    // The move is needed because this is a member, not a local. It leaves controller_ empty.
    return std::move(controller_);
}

void AnimatorControllerReader::ReadBase(const Json& root, int& layerIndex) {
    auto base = root.find("base");
    if (base == root.end()) return;
    if (!base->is_string()) return Error("", "\"base\" must be a controller's path (ignored)");
    const std::string path = base->get<std::string>();
    auto text = Resources::LoadText(path);
    // A missing file gives a null value and bad text a discarded one. Neither is an object, so the
    // next test covers both.
    const Json baseRoot = text ? Json::parse(*text, nullptr, false) : Json();
    if (!baseRoot.is_object()) return Error("", "no controller at the base " + Quoted(path));
    // Only one level is followed, so two files that name each other as base cannot send the reader
    // round in circles.
    if (baseRoot.contains("base"))
        Error("", "the base " + Quoted(path) + " has a base of its own (not read)");
    // The base's parameters are in place before the file's own, so the file's layers can use them.
    // A parameter the file declares again is refused as repeated, and the base's default stays.
    ReadBody(baseRoot, layerIndex);
}

void AnimatorControllerReader::ReadBody(const Json& root, int& layerIndex) {
    ForEachObject(root, "parameters", "",
                  [&](const Json& node, const std::string& where) { ReadParameter(node, where); });
    // The counter moves only for entries that are objects, and ReadLayer adds a layer for each, so
    // the number is also the layer's index in the controller.
    ForEachObject(root, "layers", "",
                  [&](const Json& node, const std::string&) { ReadLayer(node, layerIndex++); });
}

void AnimatorControllerReader::ReadParameter(const Json& node, const std::string& where) {
    AnimatorControllerParameter parameter;
    // Not a known type, so a missing type is refused below instead of passing as Float.
    auto type = static_cast<ParameterType>(0);
    ReadValue(node, "name", parameter.name, where);
    ReadValue(node, "type", type, where);
    const std::string place = Joined(where, "parameter " + Quoted(parameter.name));
    if (parameter.name.empty()) return Error(where, "a parameter needs a name (skipped)");
    if (!IsKnown(type)) return Error(place, "type must be Float, Int, Bool or Trigger (skipped)");
    if (controller_->FindParameter(parameter.name) >= 0) return Error(place, "repeated (skipped)");
    parameter.type = type;
    // The default is read in the parameter's own type, so the authored value is judged by it, and
    // then widened to the double that all types share. Without one it is 0 or false.
    if (type == ParameterType::Float) {
        float value = 0.f;
        ReadValue(node, "default", value, place);
        parameter.defaultValue = value;
    } else if (type == ParameterType::Int) {
        int value = 0;
        ReadValue(node, "default", value, place);
        parameter.defaultValue = value;
    } else {
        bool value = false;
        ReadValue(node, "default", value, place);
        parameter.defaultValue = value ? 1.0 : 0.0;
    }
    controller_->AddParameter(std::move(parameter));
}

void AnimatorControllerReader::ReadLayer(const Json& node, int index) {
    AnimatorControllerLayer layer;
    // The name used when none is given: "Base Layer" for index 0, then "Layer 1" and so on,
    // counted across the base and the file.
    layer.name = index == 0 ? "Base Layer" : "Layer " + std::to_string(index);
    ReadValue(node, "name", layer.name, "layers[" + std::to_string(index) + "]");
    const std::string where = "layer " + Quoted(layer.name);
    ReadValue(node, "weight", layer.defaultWeight, where);
    ReadValue(node, "ikPass", layer.ikPass, where);
    // States first, so that transitions can name any state of the layer.
    auto states = ReadStates(node, layer, where);
    ReadDefaultState(node, layer, where);
    // The second pass over the states: all names of the layer are known now, so a transition may
    // lead to a state further down the list or back to its own.
    for (auto& [state, stateNode] : states) {
        const std::string place = Joined(where, "state " + Quoted(state->name));
        state->transitions = ReadTransitions(*stateNode, layer, "transitions", place);
    }
    layer.anyStateTransitions = ReadTransitions(node, layer, "anyStateTransitions", where);
    controller_->AddLayer(std::move(layer));
}

// Returns the kept states with the JSON nodes they came from, for the later pass over their
// transitions. The node pointers lead into the caller's document and are good only while it lives.
AnimatorControllerReader::StateSources AnimatorControllerReader::ReadStates(
    const Json& node, AnimatorControllerLayer& layer, const std::string& where) {
    StateSources states;
    ForEachObject(node, "states", where, [&](const Json& stateNode, const std::string& place) {
        auto state = ReadState(stateNode, layer.name, place);
        if (!state) return;
        if (layer.FindState(state->name) >= 0)
            return Error(Joined(where, "state " + Quoted(state->name)), "repeated (skipped)");
        // The layer holds the state as const, while the returned list keeps a writable pointer to
        // the same object. That lets ReadLayer add the transitions afterwards.
        layer.states.push_back(state);
        states.emplace_back(std::move(state), &stateNode);
    });
    if (states.empty()) Error(where, "no states");
    return states;
}

void AnimatorControllerReader::ReadDefaultState(const Json& node, AnimatorControllerLayer& layer,
                                                const std::string& where) {
    // A layer without states keeps -1 as its default.
    if (layer.states.empty()) return;
    // Starting from the first state's name, a layer with no "defaultState" finds index 0 through
    // the same lookup, without a message.
    std::string name = layer.states.front()->name;
    ReadValue(node, "defaultState", name, where);
    layer.defaultState = layer.FindState(name);
    if (layer.defaultState >= 0) return;
    Error(where, "no default state " + Quoted(name) + " (the first state is used)");
    layer.defaultState = 0;
}

std::shared_ptr<AnimatorState> AnimatorControllerReader::ReadState(const Json& node,
                                                                   const std::string& layerName,
                                                                   const std::string& where) {
    auto state = std::make_shared<AnimatorState>();
    ReadValue(node, "name", state->name, where);
    // Transitions, Play and the repeat check all find states by name.
    if (state->name.empty()) {
        Error(where, "a state needs a name (skipped)");
        return nullptr;
    }
    const std::string place = Joined(where, "state " + Quoted(state->name));
    // For example "Base Layer.Run", so the layer's name has to be settled before its states are
    // read.
    state->fullPath = layerName + "." + state->name;
    ReadValue(node, "tag", state->tag, place);
    ReadValue(node, "length", state->length, place);
    ReadValue(node, "loop", state->loop, place);
    ReadValue(node, "speed", state->speed, place);
    if (state->length <= 0.f) {
        Error(place, "length must be above 0 (1 is used)");
        state->length = 1.f;
    }
    std::string speedParameter;
    ReadValue(node, "speedParameter", speedParameter, place);
    if (!speedParameter.empty()) {
        // The parameters are complete by now. A wrong name or type leaves the index at -1, and the
        // state plays without the extra factor.
        const int index = controller_->FindParameter(speedParameter);
        if (index >= 0 && controller_->parameters()[index].type == ParameterType::Float)
            state->speedParameter = index;
        else
            Error(place, "no Float parameter " + Quoted(speedParameter) + " for the speed");
    }
    ForEachObject(node, "events", place, [&](const Json& eventNode, const std::string& at) {
        ReadEvent(eventNode, *state, at);
    });
    // The animator fires events in list order, so they must be sorted by time. The stable sort
    // keeps events at the same time in their authored order.
    std::stable_sort(
        state->events.begin(), state->events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    ForEachObject(node, "listeners", place, [&](const Json& listenerNode, const std::string& at) {
        ReadListener(listenerNode, *state, at);
    });
    return state;
}

void AnimatorControllerReader::ReadEvent(const Json& node, AnimatorState& state,
                                         const std::string& where) {
    AnimationEvent event;
    // A missing time stays out of range and is refused below; the type's own default of 0 would
    // pass as the start of the state.
    event.time = -1.f;
    ReadValue(node, "time", event.time, where);
    ReadValue(node, "function", event.functionName, where);
    if (event.functionName.empty()) return Error(where, "an event needs a function (skipped)");
    const std::string place = Joined(where, "event " + Quoted(event.functionName));
    if (event.time < 0.f || event.time > 1.f)
        return Error(place, "time must be a normalised time from 0 to 1 (skipped)");
    if (auto argument = node.find("argument"); argument != node.end()) {
        // Integers are tested first, because is_number accepts them too: 2 is passed as an int and
        // 2.0 as a float. A wrong argument does not drop the event, which then goes out without
        // one.
        if (argument->is_number_integer())
            event.argument = argument->get<int>();
        else if (argument->is_number())
            event.argument = argument->get<float>();
        else if (argument->is_string())
            event.argument = argument->get<std::string>();
        else
            Error(place, "the argument must be an int, a float or a text (none is passed)");
    }
    state.events.push_back(std::move(event));
}

void AnimatorControllerReader::ReadListener(const Json& node, AnimatorState& state,
                                            const std::string& where) {
    std::string typeName;
    ReadValue(node, "type", typeName, where);
    const std::string place = Joined(where, "listener " + Quoted(typeName));
    // Listeners are named by their registered type, so a class has to be registered before a file
    // can use it.
    const TypeInfo* type = TypeRegistry::Get().FindByName(typeName);
    if (!type) return Error(place, "unknown listener type (skipped)");
    auto listener = StateMachineBehaviour::Create(*type);
    if (!listener) return Error(place, "not a StateMachineBehaviour that can be created (skipped)");
    ReadFields(node, *listener, place);
    state.behaviours.push_back(std::move(listener));
}

void AnimatorControllerReader::ReadFields(const Json& node, StateMachineBehaviour& listener,
                                          const std::string& where) {
    // Used when "fields" is missing or wrong, so the code below can treat every case as an object.
    // It must outlive the reference that may bind to it.
    const Json noFields = Json::object();
    auto found = node.find("fields");
    if (found != node.end() && !found->is_object()) Error(where, "\"fields\" must be an object");
    const Json& fields = found != node.end() && found->is_object() ? *found : noFields;
    const TypeInfo& type = listener.GetType();
    // The loop over the type's fields never sees a key it does not know, so a misspelt name would
    // pass unnoticed without this check.
    for (const auto& item : fields.items())
        if (!type.FindField(item.key())) Error(where, "no field " + Quoted(item.key()));
    type.ForEachField(listener, [&](const FieldInfo& field, void* instance) {
        auto value = fields.find(field.name);
        // A field the data leaves out keeps the value the listener was created with.
        if (value == fields.end()) return;
        ControllerFieldContext context(file_ + ": " + where + ": field " + Quoted(field.name));
        field.read(instance, *value, context);
    });
}

// Serves both a state's own transitions and the layer's any-state ones. The authored order is
// kept, without the skipped entries.
std::vector<AnimatorStateTransition> AnimatorControllerReader::ReadTransitions(
    const Json& owner, const AnimatorControllerLayer& layer, const char* key,
    const std::string& where) {
    std::vector<AnimatorStateTransition> transitions;
    ForEachObject(owner, key, where, [&](const Json& node, const std::string& place) {
        if (auto transition = ReadTransition(node, layer, place))
            transitions.push_back(std::move(*transition));
    });
    return transitions;
}

std::optional<AnimatorStateTransition> AnimatorControllerReader::ReadTransition(
    const Json& node, const AnimatorControllerLayer& layer, const std::string& where) {
    AnimatorStateTransition transition;
    std::string to;
    ReadValue(node, "to", to, where);
    const std::string place = Joined(where, "transition to " + Quoted(to));
    // Looked up in the layer being read, so a transition cannot lead to another layer.
    transition.destination = layer.FindState(to);
    if (transition.destination < 0) {
        Error(place, "unknown state " + Quoted(to) + " (skipped)");
        return std::nullopt;
    }
    // Dropping a bad condition would make the transition fire when it should not.
    if (!ReadConditions(node, transition.conditions, place)) {
        Error(place, "a condition is wrong (skipped)");
        return std::nullopt;
    }
    // Keys left out keep the defaults: no exit time, 1 for its value and a duration of 0 seconds.
    ReadValue(node, "hasExitTime", transition.hasExitTime, place);
    ReadValue(node, "exitTime", transition.exitTime, place);
    ReadValue(node, "duration", transition.duration, place);
    // Only the lower end is limited, so a value above 1, such as 2.5, is kept.
    if (transition.exitTime < 0.f) {
        Error(place, "exitTime below 0 (1 is used)");
        transition.exitTime = 1.f;
    }
    if (transition.duration < 0.f) {
        Error(place, "duration below 0 (0 is used)");
        transition.duration = 0.f;
    }
    // One of the two is enough: conditions alone, or an exit time alone.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Error(place, "no conditions and no exit time: it would fire at once, always (skipped)");
        return std::nullopt;
    }
    return transition;
}

bool AnimatorControllerReader::ReadConditions(const Json& node,
                                              std::vector<AnimatorCondition>& conditions,
                                              const std::string& where) {
    bool valid = true;
    ForEachObject(node, "conditions", where, [&](const Json& conditionNode, const std::string& at) {
        auto condition = ReadCondition(conditionNode, at);
        if (condition) conditions.push_back(*condition);
        // Reading goes on after a bad condition, so one load logs them all, but the result stays
        // false.
        valid = valid && condition.has_value();
    });
    return valid;
}

std::optional<AnimatorCondition> AnimatorControllerReader::ReadCondition(const Json& node,
                                                                         const std::string& where) {
    AnimatorCondition condition;
    // A mode given but not understood must not turn into the default.
    if (node.contains("mode")) condition.mode = static_cast<Mode>(0);
    std::string parameterName;
    ReadValue(node, "parameter", parameterName, where);
    const std::string place = Joined(where, "condition on " + Quoted(parameterName));
    // Without a mode the condition stays at If, which Accepts allows for bools and triggers. A
    // condition on a Float or Int therefore has to give one.
    ReadValue(node, "mode", condition.mode, place);
    ReadValue(node, "threshold", condition.threshold, place);
    condition.parameter = controller_->FindParameter(parameterName);
    if (condition.parameter < 0) {
        Error(place, "unknown parameter");
        return std::nullopt;
    }
    // The index was checked just above, so the access is in range.
    ParameterType type = controller_->parameters()[condition.parameter].type;
    if (!Accepts(type, condition.mode)) {
        Error(place, "mode " + EnumName(condition.mode) + " does not apply to a " + EnumName(type) +
                         " parameter");
        return std::nullopt;
    }
    return condition;
}

// An empty place drops out together with its separator: for a.json, "no layers" is logged as
// "[AnimatorController] a.json: no layers".
void AnimatorControllerReader::Error(const std::string& where, const std::string& message) const {
    Log::Error("[AnimatorController] " + file_ + (where.empty() ? "" : ": " + where) + ": " +
               message);
}

}  // namespace platform
