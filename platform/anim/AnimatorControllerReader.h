#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimatorController.h"

namespace platform {

// Builds a controller from the text of its file. Whatever is wrong is logged with the file's
// name: a file that is not a JSON object gives no controller; a bad element (parameter, state,
// transition, event, listener) is left out, a bad value keeps its default, and the rest loads.
// A controller may start from another one (`"base"`: its resource path; one level only): the
// base's parameters and layers come first, then the file's own; a repeated parameter is skipped,
// and a base that is missing or unreadable is logged and the file's own part still loads.
class AnimatorControllerReader {
  public:
    explicit AnimatorControllerReader(std::string fileName) : file_(std::move(fileName)) {}

    std::unique_ptr<AnimatorController> Read(const std::string& text);

    // Which comparisons a condition on each kind of parameter supports, as in the engine's editor.
    static bool Accepts(AnimatorControllerParameterType type, AnimatorConditionMode mode);

  private:
    using Json = nlohmann::json;

    void ReadBase(const Json& root, int& layerIndex);
    // The parameters and layers of one controller file.
    void ReadBody(const Json& root, int& layerIndex);
    void ReadParameter(const Json& node, const std::string& where);
    void ReadLayer(const Json& node, int index);
    // The layer's states, each with the JSON its transitions are read from afterwards.
    using StateSources = std::vector<std::pair<std::shared_ptr<AnimatorState>, const Json*>>;
    StateSources ReadStates(const Json& node, AnimatorControllerLayer& layer,
                            const std::string& where);
    void ReadDefaultState(const Json& node, AnimatorControllerLayer& layer,
                          const std::string& where);
    std::shared_ptr<AnimatorState> ReadState(const Json& node, const std::string& layerName,
                                             const std::string& where);
    void ReadEvent(const Json& node, AnimatorState& state, const std::string& where);
    void ReadListener(const Json& node, AnimatorState& state, const std::string& where);
    void ReadFields(const Json& node, StateMachineBehaviour& listener, const std::string& where);
    std::vector<AnimatorStateTransition> ReadTransitions(const Json& owner,
                                                         const AnimatorControllerLayer& layer,
                                                         const char* key, const std::string& where);
    std::optional<AnimatorStateTransition> ReadTransition(const Json& node,
                                                          const AnimatorControllerLayer& layer,
                                                          const std::string& where);
    // False when any condition is wrong.
    bool ReadConditions(const Json& node, std::vector<AnimatorCondition>& conditions,
                        const std::string& where);
    std::optional<AnimatorCondition> ReadCondition(const Json& node, const std::string& where);

    // Calls `read` with every object of the list `key` of `owner`; other entries are logged.
    template <class F>
    void ForEachObject(const Json& owner, const char* key, const std::string& where, F&& read);
    // Reads `key` of `node` into `out` when present; a value of the wrong kind is logged.
    template <class T>
    void ReadValue(const Json& node, const char* key, T& out, const std::string& where);
    void Error(const std::string& where, const std::string& message) const;

    std::string file_;
    std::unique_ptr<AnimatorController> controller_;
};

}  // namespace platform
