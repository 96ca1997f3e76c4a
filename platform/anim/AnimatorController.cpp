/*
 * Loads animator controllers from resource files and looks up their parts by name. The static
 * registrations hook LoadController into Resources, which passes the text to the reader. The
 * reader fills the lists through AddParameter and AddLayer. Conditions, transitions and animators
 * then refer to entries by index, so their order must stay as it was built.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimatorControllerReader.h"
#include "platform/core/EnumInfo.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

std::unique_ptr<Object> LoadController(const std::string& path) {
    auto file = Resources::Locate(path);
    auto text = Resources::LoadText(path);
    if (!file || !text) {
        Log::Error("[AnimatorController] no controller file at " + path);
        return nullptr;
    }
    // Relative to the resource root and with forward slashes, so the messages name a file the same
    // way on every system.
    std::string fileName = file->lexically_relative(Resources::Root()).generic_string();
    return AnimatorControllerReader(fileName).Read(*text);
}

}  // namespace

// These run at start-up for their side effect alone. The numbers must equal those of the
// enumerations, gaps included.
[[maybe_unused]] static const bool parameterTypes = RegisterEnum<AnimatorControllerParameterType>(
    "AnimatorControllerParameterType", {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}});
[[maybe_unused]] static const bool conditionModes = RegisterEnum<AnimatorConditionMode>(
    "AnimatorConditionMode",
    {{"If", 1}, {"IfNot", 2}, {"Greater", 3}, {"Less", 4}, {"Equals", 6}, {"NotEqual", 7}});

// No fields are registered, as the contents come from the loader below.
PLATFORM_REGISTER(AnimatorController, "AnimatorController") {}
[[maybe_unused]] static const bool controllerLoader =
    Resources::RegisterLoader(TypeOf<AnimatorController>(), &LoadController);

int AnimatorControllerLayer::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i]->name == stateName) return int(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return int(i);
    return -1;
}

// Of several layers with the same name, the first is found.
int AnimatorController::GetLayerIndex(const std::string& layerName) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == layerName) return int(i);
    return -1;
}

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddLayer(AnimatorControllerLayer layer) {
    layers_.push_back(std::move(layer));
}

}  // namespace platform
