#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerReader.h"
#include "platform/core/GameObject.h"

namespace Vorta::testing {

// Animators that tell which of the HUD's triggers were fired: each trigger has a layer of its
// own whose "Fired" state any state moves to when the trigger is set. An animator that is off,
// or whose object is, does not step and so reports nothing.
class TriggerRecorder {
  public:
    TriggerRecorder() {
        std::string layers;
        std::string parameters;
        for (const char* name : kTriggers) {
            const std::string quoted = std::string("\"") + name + "\"";
            parameters += std::string(parameters.empty() ? "" : ",") + "{\"name\": " + quoted +
                          ", \"type\": \"Trigger\"}";
            layers += std::string(layers.empty() ? "" : ",") + "{\"name\": " + quoted +
                      ", \"states\": [{\"name\": \"Idle\", \"loop\": true}, {\"name\": "
                      "\"Fired\", \"loop\": true}], \"anyStateTransitions\": [{\"to\": "
                      "\"Fired\", \"conditions\": [{\"parameter\": " +
                      quoted + "}]}]}";
        }
        controller_ =
            platform::AnimatorControllerReader("TriggerRecorder")
                .Read("{\"parameters\": [" + parameters + "], \"layers\": [" + layers + "]}");
    }

    platform::Animator* Attach(platform::GameObject* object) {
        auto* animator = object->AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(controller_.get());
        return animator;
    }

    // The triggers fired since the last call; the caller has stepped a frame since. Starts the
    // animator over.
    static std::set<std::string> Fired(platform::Animator* animator) {
        std::set<std::string> fired;
        for (int layer = 0; layer < int(std::size(kTriggers)); ++layer)
            if (animator->GetCurrentAnimatorStateInfo(layer).IsName("Fired"))
                fired.insert(kTriggers[layer]);
        animator->Rebind();
        return fired;
    }

  private:
    static constexpr const char* kTriggers[] = {"in", "out", "mid_charged", "open", "close"};
    std::unique_ptr<platform::AnimatorController> controller_;
};

}  // namespace Vorta::testing
