/*
 * Runs the tutorial step that has the player transform into an alien. StartEvent can first make
 * sure that a valid alien is on offer, then starts a routine that cuts short a running alien form
 * and recharges the shiftcore. From there the event waits for OnTransformationStart, whose handler
 * sets the transformation time, gives the hero its listening back and ends the event. The
 * transformation manager is looked up anew at each step, and a step that finds none leaves its
 * part out.
 */
#include "game/progression/TransformIntoAlienTutorialEvent.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/aliens/CharacterAvatarData.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDTransformContainerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

PLATFORM_REGISTER(Vorta::TransformIntoAlienTutorialEvent, "Vorta.TransformIntoAlienTutorialEvent") {
    using Vorta::TransformIntoAlienTutorialEvent;
    type.Field("ModifyShiftcoreOptions", &TransformIntoAlienTutorialEvent::ModifyShiftcoreOptions);
    type.Field("ValidAliens", &TransformIntoAlienTutorialEvent::ValidAliens);
}

namespace Vorta {

namespace {

constexpr const char* kHudObjectName = "UI_GameHUD(Clone)";

Vorta::TransformationManager* Transformation() {
    VortaGameManager* game = VortaGameManager::Instance();
    return game ? game->TransformationManager() : nullptr;
}

bool IsHumanForm(const std::string& characterId) {
    return characterId == "Vorta" || characterId == "VortaHigh";
}

}  // namespace

void TransformIntoAlienTutorialEvent::StartEvent() {
    // -1 means that no team slot has been chosen; it stays so when the options are not narrowed.
    AlienToTransformIndex = -1;
    Vorta::TransformationManager* transformation = Transformation();
    if (!transformation)
        platform::Log::Warning(
            "[TransformIntoAlienTutorialEvent] There is no transformation manager");
    else if (ModifyShiftcoreOptions && !ValidAliens.empty())
        NarrowOptions(*transformation);
    StartRoutine(FullCharge());
}

void TransformIntoAlienTutorialEvent::NarrowOptions(Vorta::TransformationManager& transformation) {
    // A reference to the manager's own team, so the replacement below changes the real team and
    // not a copy.
    std::vector<std::string>& team = transformation.CharactersTeam;
    AlienToTransformIndex = ValidSlot(team);
    if (AlienToTransformIndex < 0) {
        AlienToTransformIndex = 0;
        if (team.empty()) {
            platform::Log::Warning("[TransformIntoAlienTutorialEvent] There is not enough options");
        } else {
            // No team member is valid, so the first valid alien takes over slot 0. The picture is
            // changed separately, because writing the name into the team does not itself touch the
            // widget.
            ShowOnFirstAlienWidget(ValidAliens.front());
            team.front() = ValidAliens.front();
        }
    }
    auto* buttons =
        platform::World::Current().FindObjectOfType<UIHUDTransformContainerController>();
    // The buttons are initialised before SetOptions, so they are ready when the options change;
    // ones already initialised are left alone.
    if (buttons && !buttons->IsInitialized()) buttons->Init(&transformation, true);
    // Slots 0 to 2 map to options 1 to 3, and any later slot falls back to option 0: slot 1 gives
    // 2, slot 4 gives 0.
    const int option = AlienToTransformIndex <= 2 ? AlienToTransformIndex + 1 : 0;
    transformation.SetOptions(option, true, true);
}

// The team's order decides, not that of ValidAliens: for the team "", "B", "A" and valid aliens
// "A", "B" the result is 1. An empty slot never matches, even if ValidAliens holds an empty name.
int TransformIntoAlienTutorialEvent::ValidSlot(const std::vector<std::string>& team) const {
    for (size_t slot = 0; slot < team.size(); ++slot)
        if (!team[slot].empty() &&
            std::find(ValidAliens.begin(), ValidAliens.end(), team[slot]) != ValidAliens.end())
            return int(slot);
    return -1;
}

// Any lookup on the way may fail, and the widget then keeps its picture. Inactive children are
// searched as well, and the first image found is the one changed.
void TransformIntoAlienTutorialEvent::ShowOnFirstAlienWidget(const std::string& alienId) {
    auto* avatars = CharacterAvatarManager::Instance();
    CharacterAvatarData* avatar = avatars ? avatars->GetAvatarsData(alienId) : nullptr;
    platform::GameObject* hudObject = platform::GameObject::Find(kHudObjectName);
    auto* hud = hudObject ? hudObject->GetComponent<UIHUDGameplay>() : nullptr;
    platform::GameObject* widgets = hud ? hud->AlienContainer.Get() : nullptr;
    auto* image = widgets ? widgets->GetComponentInChildren<platform::Image>(true) : nullptr;
    if (avatar && image)
        image->SetOverrideSprite(avatar->GetSprite(CharacterAvatarType::Transformation));
}

platform::Routine TransformIntoAlienTutorialEvent::FullCharge() {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    PlexaRunnerEngine::GameCharacter* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    // Only an alien form is cut short; in human form, or without a playing hero, the time is left
    // as it is.
    if (Vorta::TransformationManager* transformation = Transformation();
        transformation && character && !IsHumanForm(character->Id))
        transformation->CurrentTransformationTime = kEndingTransformationTime;
    Vorta::TransformationManager::IsPaused = false;
    co_await platform::WaitForSeconds{kRechargeDelay};
    // IsPaused is shared static state that other code may have set during the wait, so it is
    // cleared again before the recharge.
    Vorta::TransformationManager::IsPaused = false;
    // Fetched again, because a manager found before the wait may be gone by now.
    if (Vorta::TransformationManager* transformation = Transformation())
        transformation->RechargeFullShiftcore();
    co_await platform::NextFrame{};
}

void TransformIntoAlienTutorialEvent::BindEvents() {
    Vorta::TransformationManager::OnTransformationStart.Subscribe(
        this, &TransformIntoAlienTutorialEvent::HandleOnTransformationStart);
}

void TransformIntoAlienTutorialEvent::UnBindEvents() {
    Vorta::TransformationManager::OnTransformationStart.Unsubscribe(
        this, &TransformIntoAlienTutorialEvent::HandleOnTransformationStart);
}

// The character is ignored, so any transformation completes the step, even into an alien outside
// ValidAliens.
void TransformIntoAlienTutorialEvent::HandleOnTransformationStart(
    PlexaRunnerEngine::GameCharacter* /*character*/) {
    if (Vorta::TransformationManager* transformation = Transformation())
        transformation->CurrentTransformationTime = transformation->TransformationTime;
    if (VortaPlayerController* hero = VortaPlayerController::Playing()) hero->RestoreListenEvent();
    EndEvent();
}

// The handler's EndEvent call lands here, so the arrows go as soon as the base class has ended the
// event.
void TransformIntoAlienTutorialEvent::EndEvent() {
    GestureTutorialEvent::EndEvent();
    if (Vorta::TransformationManager* transformation = Transformation())
        transformation->DisableTutorialArrows();
}

}  // namespace Vorta
