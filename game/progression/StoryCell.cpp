/*
 * Plays a story panel through animator triggers and raises a static event at each step. Show
 * starts the appearance; Finish then comes from the animator's receiver, or from a delayed call
 * when there is nothing to animate. The sound methods share one gate, Sounds, which needs
 * StoryController to be set. Init comes before Show, because it settles the animator, the trigger
 * names and the Id that sounds are played under.
 */
#include "game/progression/StoryCell.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "game/progression/StoryController.h"
#include "game/progression/StorySoundController.h"
#include "game/services/VortaSoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryCell, "Vorta.StoryCell") {
    using Vorta::StoryCell;
    type.Field("Animator", &StoryCell::Animator);
    type.Field("TriggerShow", &StoryCell::TriggerShow);
    type.Field("TriggerFinish", &StoryCell::TriggerFinish);
    type.Field("TriggerHide", &StoryCell::TriggerHide);
    // Show passes this name to Invoke as a string, so the two must stay the same.
    type.Method("FinishWithoutAnimation", &StoryCell::FinishWithoutAnimation);
    type.Method("PlaySound", &StoryCell::PlaySound);
    type.Method("PlayLocalizedSound", &StoryCell::PlayLocalizedSound);
    type.Method("PlayMusic", &StoryCell::PlayMusic);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

platform::Event<StoryCell*> StoryCell::OnCellShowed;
platform::Event<StoryCell*> StoryCell::OnCellSkipped;
platform::Event<StoryCell*> StoryCell::OnCellFinished;
platform::Event<StoryCell*> StoryCell::OnCellHidden;

void StoryCell::Init(bool forceLoad) {
    if (IsInitialized() && !forceLoad) return;
    Id = gameObject()->name();
    if (!Animator)
        Animator = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<platform::Animator>(
            gameObject(), true, false);
    if (Animator) {
        // Bound data can leave a name empty. The defaults are restored only with an animator,
        // since the names are not used for triggers without one.
        if (TriggerShow.empty()) TriggerShow = DEFAULT_TRIGGER_SHOW;
        if (TriggerFinish.empty()) TriggerFinish = DEFAULT_TRIGGER_FINISH;
        if (TriggerHide.empty()) TriggerHide = DEFAULT_TRIGGER_HIDE;
    }
    UIBaseController::Init(forceLoad);
}

void StoryCell::Show() {
    IsActive = true;
    gameObject()->SetActive(true);
    if (auto* animator = Animator.Get(); animator && !TriggerShow.empty()) {
        // The object and the animator are switched on before the trigger is set, so that the
        // animator is ready to take it.
        animator->SetEnabled(true);
        animator->SetTrigger(TriggerShow);
    } else {
        Debug::LogWarning("[StoryCell] Invalid animator or Trigger Show name: " + TriggerShow);
        // Delayed, not called directly, so that OnCellShowed is raised before OnCellFinished.
        Invoke("FinishWithoutAnimation", 0.f);
    }
    OnCellShowed.Raise(this);
}

void StoryCell::Finish(bool notifyFinish) {
    if (IsFinished) return;
    // Set before the event, so a listener that calls Finish again returns at once. It also
    // silences the animation's end after a skip. Init and Show do not clear it, so a cell shown
    // again does not finish a second time.
    IsFinished = true;
    if (auto* animator = Animator.Get(); animator && !TriggerFinish.empty())
        animator->SetTrigger(TriggerFinish);
    if (notifyFinish) OnCellFinished.Raise(this);
}

void StoryCell::Hide() {
    if (auto* animator = Animator.Get(); animator && !TriggerHide.empty()) {
        animator->SetTrigger(TriggerHide);
    } else {
        Debug::LogWarning("[StoryCell] Invalid animator or Trigger Hide name: " + TriggerHide);
        gameObject()->SetActive(false);
    }
    // Raised when hiding starts: with an animator the object is still active here and its hide
    // animation has yet to play.
    OnCellHidden.Raise(this);
}

void StoryCell::Skip(bool notifySkip) {
    if (notifySkip) OnCellSkipped.Raise(this);
    // False keeps OnCellFinished quiet, so a skip is reported through OnCellSkipped alone, and
    // only when asked for.
    Finish(false);
}

StorySoundController* StoryCell::Sounds() const {
    StorySoundController* sounds =
        StoryController ? StoryController->StorySoundController.Get() : nullptr;
    if (sounds && VortaSoundManager::MusicSwitchedOn()) return sounds;
    // This warning also appears when the controllers are present but the music switch is off.
    Debug::LogWarning("[StoryCell] Invalid StoryController or StorySoundController");
    return nullptr;
}

void StoryCell::PlaySound(const std::string& soundId) {
    if (StorySoundController* sounds = Sounds()) sounds->PlaySound(soundId, Id);
}

void StoryCell::PlayLocalizedSound(const std::string& soundId) {
    if (StorySoundController* sounds = Sounds()) sounds->PlayLocalizedSound(soundId, Id);
}

void StoryCell::PlayMusic(const std::string& musicId) {
    if (StorySoundController* sounds = Sounds()) sounds->PlayMusic(musicId);
}

std::string StoryCell::GetCellPath(const std::string& name) {
    // The name "intro" gives "Story/Cells/intro".
    return name.empty() ? std::string() : DEFAULT_CELL_PATH + name;
}

StoryCell* StoryCell::LoadCell(const std::string& name) {
    const std::string path = GetCellPath(name);
    // An empty name stops here, so the bare folder path is not requested.
    return path.empty() ? nullptr : platform::Resources::Load<StoryCell>(path);
}

}  // namespace Vorta
