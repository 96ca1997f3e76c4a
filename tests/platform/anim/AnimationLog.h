#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform::testing {

// Sits beside an animator and records, in order, what the animator's listeners and animation
// events told it. Its "Land" event can also remove its object, to test a step that loses it.
class AnimationLog : public Behaviour {
    PLATFORM_TYPE(AnimationLog, Behaviour)

    enum class OnLand { Nothing, Deactivate, Destroy };

    void Step(int foot) { lines.push_back("Step:" + std::to_string(foot)); }
    void Say(std::string word) { lines.push_back("Say:" + word); }
    void Weigh(float weight) { lines.push_back("Weigh:" + std::to_string(weight)); }
    void Land();
    void OnAnimatorIK(int layer) { lines.push_back("IK:" + std::to_string(layer)); }

    std::vector<std::string> lines;
    OnLand onLand = OnLand::Nothing;
};

}  // namespace platform::testing
