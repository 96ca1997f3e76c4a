/*
 * Links a cell's animator to the cell: when the animation reports its end, the cell finishes and
 * notifies its listeners. A cell bound in data is kept; otherwise one is searched for each time
 * this is enabled.
 */
#include "game/progression/StoryCellAnimatorReceiver.h"

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "game/progression/StoryCell.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryCellAnimatorReceiver, "Vorta.StoryCellAnimatorReceiver") {
    type.Field("Cell", &Vorta::StoryCellAnimatorReceiver::Cell);
}

namespace Vorta {

void StoryCellAnimatorReceiver::OnEnable() {
    if (!Cell)
        Cell = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<StoryCell>(gameObject(),
                                                                                      true, true);
}

void StoryCellAnimatorReceiver::OnAnimationFinishedCallback(
    platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) {
    AnimatorCallbackReceiver::OnAnimationFinishedCallback(animator, stateInfo, layerIndex);
    // A cell that was already finished, for example by a skip, ignores this call and raises no
    // second event.
    if (auto* cell = Cell.Get()) cell->Finish(true);
}

}  // namespace Vorta
