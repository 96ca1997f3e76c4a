/*
 * Runs the special-skill button: it picks the pictures for the character in play, copies the
 * skill's progress into a radial fill and starts the skill on a tap. Show calls Init, which looks
 * up the player controller, character and skill afresh, and then sets IsActive so that LateUpdate
 * begins to move the fill. Skill is the shared link: Init and the skill-used event set it, while
 * UpdateAction and StartSkill read it. Hide stops the fill and switches both images off.
 */
#include "game/ui/hud/UIHUDSkillsController.h"

#include <array>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "game/flow/VortaPlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

// The player controller, the skill and the state flags are not registered, since Init finds or
// resets them.
PLATFORM_REGISTER(Vorta::UIHUDSkillsController, "Vorta.UIHUDSkillsController") {
    using Vorta::UIHUDSkillsController;
    type.Field("SkillImageOff", &UIHUDSkillsController::SkillImageOff);
    type.Field("SkillImageOn", &UIHUDSkillsController::SkillImageOn);
    type.Field("SkillImagePyrokin", &UIHUDSkillsController::SkillImagePyrokin);
    type.Field("SkillImagePyrokinOff", &UIHUDSkillsController::SkillImagePyrokinOff);
    type.Field("SkillImageCrystallor", &UIHUDSkillsController::SkillImageCrystallor);
    type.Field("SkillImageCrystallorOff", &UIHUDSkillsController::SkillImageCrystallorOff);
    type.Field("SkillImageQuadrox", &UIHUDSkillsController::SkillImageQuadrox);
    type.Field("SkillImageQuadroxOff", &UIHUDSkillsController::SkillImageQuadroxOff);
    type.Field("SkillImageDashrex", &UIHUDSkillsController::SkillImageDashrex);
    type.Field("SkillImageDashrexOff", &UIHUDSkillsController::SkillImageDashrexOff);
    type.Field("SkillImageRollosaur", &UIHUDSkillsController::SkillImageRollosaur);
    type.Field("SkillImageRollosaurOff", &UIHUDSkillsController::SkillImageRollosaurOff);
    type.Field("SkillImageAquaryx", &UIHUDSkillsController::SkillImageAquaryx);
    type.Field("SkillImageAquaryxOff", &UIHUDSkillsController::SkillImageAquaryxOff);
    type.Field("SkillImageMechlin", &UIHUDSkillsController::SkillImageMechlin);
    type.Field("SkillImageMechlinOff", &UIHUDSkillsController::SkillImageMechlinOff);
    type.Field("SkillImageMicronis", &UIHUDSkillsController::SkillImageMicronis);
    type.Field("SkillImageMicronisOff", &UIHUDSkillsController::SkillImageMicronisOff);
    type.Field("SkillImageThornak", &UIHUDSkillsController::SkillImageThornak);
    type.Field("SkillImageThornakOff", &UIHUDSkillsController::SkillImageThornakOff);
    type.Field("SkillImageBuzzmire", &UIHUDSkillsController::SkillImageBuzzmire);
    type.Field("SkillImageBuzzmireOff", &UIHUDSkillsController::SkillImageBuzzmireOff);
    type.Field("Animator", &UIHUDSkillsController::Animator);
    type.Method("StartSkill", &UIHUDSkillsController::StartSkill);
    type.Method("DisableContainer", &UIHUDSkillsController::DisableContainer);
}

namespace Vorta {

namespace {

using SpriteField = platform::Ref<platform::Sprite> UIHUDSkillsController::*;

// Ties an alien id to its two sprites through pointers to members, so one table serves any
// instance and the sprites are read from the object at the moment of use.
struct SkillPictures {
    const char* alienId;
    SpriteField on;
    SpriteField off;
};

// Named because StartSkill also compares against it, to start this alien's skill in a different
// way.
constexpr const char* kSpeedAlienId = "Dashrex";

// The array size has to match the number of entries. A spare slot would hold a null id, which
// ChangeSkillImage would then compare with a string.
const std::array<SkillPictures, 10> kSkillPictures = {{
    {"Crystallor", &UIHUDSkillsController::SkillImageCrystallor,
     &UIHUDSkillsController::SkillImageCrystallorOff},
    {"Mechlin", &UIHUDSkillsController::SkillImageMechlin,
     &UIHUDSkillsController::SkillImageMechlinOff},
    {"Buzzmire", &UIHUDSkillsController::SkillImageBuzzmire,
     &UIHUDSkillsController::SkillImageBuzzmireOff},
    {"Pyrokin", &UIHUDSkillsController::SkillImagePyrokin,
     &UIHUDSkillsController::SkillImagePyrokinOff},
    {"Rollosaur", &UIHUDSkillsController::SkillImageRollosaur,
     &UIHUDSkillsController::SkillImageRollosaurOff},
    {"Quadrox", &UIHUDSkillsController::SkillImageQuadrox,
     &UIHUDSkillsController::SkillImageQuadroxOff},
    {"Aquaryx", &UIHUDSkillsController::SkillImageAquaryx,
     &UIHUDSkillsController::SkillImageAquaryxOff},
    {"Thornak", &UIHUDSkillsController::SkillImageThornak,
     &UIHUDSkillsController::SkillImageThornakOff},
    {"Micronis", &UIHUDSkillsController::SkillImageMicronis,
     &UIHUDSkillsController::SkillImageMicronisOff},
    {kSpeedAlienId, &UIHUDSkillsController::SkillImageDashrex,
     &UIHUDSkillsController::SkillImageDashrexOff},
}};

void SetActive(platform::Image* image, bool active) {
    if (image) image->gameObject()->SetActive(active);
}

// A missing picture leaves the image's.
void SetSprite(platform::Image* image, platform::Sprite* sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

void UIHUDSkillsController::Init(bool forceLoad) {
    auto* players = VortaPlayerManager::Instance();
    PlayerController = players ? players->PlayerController() : nullptr;
    PlexaRunnerEngine::GameCharacter* character =
        PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    // Without a character the skill is null, and both UpdateAction and StartSkill then return
    // early.
    Skill = character ? character->SpecialSkill.Get() : nullptr;
    ActualAlien = character ? character->Id : std::string();
    ChangeSkillImage(ActualAlien);
    if (!Animator)
        Animator = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<platform::Animator>(
            gameObject(), true, false);
    UpdateFillImage();
    CurrentRechargeTime = 0.f;
    UIBaseController::Init(forceLoad);
    // Init leaves the fill stopped; Show sets IsActive only after calling it.
    IsActive = false;
    IsCharged = false;
}

void UIHUDSkillsController::BindEvents() {
    PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Subscribe(
        this, &UIHUDSkillsController::HandleOnSkillUsed);
}

void UIHUDSkillsController::UnBindEvents() {
    PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Unsubscribe(
        this, &UIHUDSkillsController::HandleOnSkillUsed);
}

void UIHUDSkillsController::LateUpdate() {
    UpdateAction(platform::Time::deltaTime());
}

void UIHUDSkillsController::UpdateAction(float /*deltaTime*/) {
    // The null test also protects SkillFill, which uses Skill without checking it.
    if (!IsActive || IsCharged || !Skill) return;
    CurrentRechargeTime = SkillFill();
    UpdateFillImage();
}

// Needs Skill to be set. Both time values are used as fractions of their phase: 0.3 passed while
// the skill is in use gives a fill of 0.7, and 0.3 passed of the freeze gives 0.3. Other states
// show a full button.
float UIHUDSkillsController::SkillFill() const {
    using PlexaRunnerEngine::CharacterSkillState;
    switch (Skill->CurrentState) {
        case CharacterSkillState::Using:
            return 1.f - Skill->GetSkillTimePassed();
        case CharacterSkillState::Freeze:
            return Skill->GetFreezeTimePassed();
        default:
            return 1.f;
    }
}

void UIHUDSkillsController::HandleOnSkillUsed(PlexaRunnerEngine::GameCharacterSkill* skill) {
    if (!skill) return;
    // The skill comes from the event itself, so the button can follow it even if Init found none.
    Skill = skill;
    IsCharged = false;
    // The zero is not drawn here; the next active update replaces it with the value SkillFill
    // computes.
    CurrentRechargeTime = 0.f;
}

// Walks the table and stops at the first matching id. Without a match nothing changes: the images
// keep their pictures and stay on or off as they were.
void UIHUDSkillsController::ChangeSkillImage(const std::string& alienId) {
    for (const SkillPictures& pictures : kSkillPictures) {
        if (alienId != pictures.alienId) continue;
        // DisableContainer switches both images off, so they have to be switched on again here.
        SetActive(SkillImageOff.Get(), true);
        SetActive(SkillImageOn.Get(), true);
        // The member pointer is resolved against this object, giving the sprite assigned to this
        // button.
        SetSprite(SkillImageOff.Get(), (this->*pictures.off).Get());
        SetSprite(SkillImageOn.Get(), (this->*pictures.on).Get());
        return;
    }
}

// Draws whatever CurrentRechargeTime holds, so the value has to be set before the call.
void UIHUDSkillsController::UpdateFillImage() {
    if (SkillImageOn) SkillImageOn->SetFillAmount(CurrentRechargeTime);
}

void UIHUDSkillsController::StartSkill() {
    // A tap before the skill is ready is dropped, not queued.
    if (!Skill || !Skill->IsReady || !PlayerController) return;
    IsCharged = false;
    CurrentRechargeTime = 0.f;
    PlexaRunnerEngine::GameCharacter* character = PlayerController->CurrentCharacter.Get();
    // For Dashrex the skill is called directly on the character. For other characters, and when no
    // character is set, the player is put into the Shoot state instead.
    if (character && character->Id == kSpeedAlienId)
        character->DoSpecialSkill();
    else
        PlayerController->ChangeState(PlexaRunnerEngine::PlayerStateEnum::Shoot);
}

// The order matters: Init clears IsActive, so setting the flag before the call would leave the
// fill stopped.
void UIHUDSkillsController::Show() {
    Init(false);
    ShowContainer(true);
    IsCharged = false;
    IsActive = true;
}

void UIHUDSkillsController::Hide() {
    IsCharged = false;
    IsActive = false;
    // The next Show draws this value in Init before resetting it, so after a Hide the button opens
    // with an empty fill.
    CurrentRechargeTime = 0.f;
    ShowContainer(false);
}

// Hiding takes effect at once and fires no trigger. Showing without an animator does nothing here,
// though ChangeSkillImage may already have switched the images on.
void UIHUDSkillsController::ShowContainer(bool show) {
    if (!show) {
        DisableContainer();
        return;
    }
    if (!Animator) return;
    Animator->gameObject()->SetActive(true);
    Animator->SetTrigger(ANIM_TRIGGER_IN);
}

// Switches off the two images only; the animator's object, which ShowContainer activated, is left
// as it is.
void UIHUDSkillsController::DisableContainer() {
    SetActive(SkillImageOff.Get(), false);
    SetActive(SkillImageOn.Get(), false);
}

}  // namespace Vorta
