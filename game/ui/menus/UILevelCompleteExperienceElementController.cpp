/*
 * Shows one character's experience gain as a pop-in with a growing bar, then reports its end and
 * hides itself. The Init methods copy the avatar's level data, the Fill methods work out the gain,
 * and Show starts the pop-in. Update then grows the bar to EndFill, and the end is reported after
 * the out animation, or at once without an animator. An alien's bar grows as soon as it is shown,
 * while a device's waits for the in animation to end.
 */
#include "game/ui/menus/UILevelCompleteExperienceElementController.h"

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/services/SpriteProvider.h"
#include "game/ui/menus/ExperienceFill.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UIShiftcoreAvatar.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UILevelCompleteExperienceElementController,
                  "Vorta.UILevelCompleteExperienceElementController") {
    using Vorta::UILevelCompleteExperienceElementController;
    type.Field("AvatarImage", &UILevelCompleteExperienceElementController::AvatarImage);
    type.Field("CurrentExpFillImage",
               &UILevelCompleteExperienceElementController::CurrentExpFillImage);
    type.Field("NextExpFillImage", &UILevelCompleteExperienceElementController::NextExpFillImage);
    type.Field("FillSpeed", &UILevelCompleteExperienceElementController::FillSpeed);
}

namespace Vorta {

// These events carry no sender, so a listener cannot tell which element finished. Elements of one
// kind therefore have to be run one at a time.
platform::Event<> UILevelCompleteExperienceElementController::OnFinishFill;
platform::Event<> UILevelCompleteExperienceElementController::OnFinishFillShiftcore;

namespace {

constexpr const char* kShiftcorePicture = "Shiftcore_Portrait";

// Without the manager the result is -1, and any level from 0 up then counts as the highest. With a
// maximum of 10, level 9 can still gain and level 10 cannot.
int AlienLevels(const std::string& id) {
    auto* characters = VortaCharacterManager::Instance();
    return characters ? characters->GetMaxCharacterLevel(id) : -1;
}

int DeviceLevels() {
    auto* device = ShiftcoreManager::Instance();
    return device ? device->GetMaxShiftcoreLevel() : -1;
}

}  // namespace

// The animator is fetched first because Show, reached through the fill, decides by it how the bar
// starts. A null avatar leaves the picture and the level data from an earlier call in place, and
// the fill runs on those.
void UILevelCompleteExperienceElementController::InitAlienExp(UIAlienAvatar* avatar, float nextExp,
                                                              platform::Sprite* sprite) {
    animator = gameObject()->GetComponent<platform::Animator>();
    if (avatar) {
        if (AvatarImage) AvatarImage->SetOverrideSprite(sprite);
        CharacterLevelData = avatar->CharacterLevelData;
        PlayerCharacterLevelData = avatar->PlayerCharacterLevelData;
    }
    FillExperienceBar(nextExp);
}

// Works as InitAlienExp does, but takes the picture from the HUD atlas and leaves it unchanged
// when there is no sprite provider.
void UILevelCompleteExperienceElementController::InitShiftcoreExp(UIShiftcoreAvatar* avatar,
                                                                  float nextExp) {
    animator = gameObject()->GetComponent<platform::Animator>();
    if (avatar) {
        auto* sprites = SpriteProvider::Instance();
        if (AvatarImage && sprites)
            AvatarImage->SetOverrideSprite(
                sprites->GetAtlasSprite(SpriteAtlas::HUD, kShiftcorePicture));
        ShiftcoreLeveData = avatar->ShiftcoreLeveData;
        PlayerShiftcoreLevelData = avatar->PlayerShiftcoreLevelData;
    }
    FillShiftcoreExperienceBar(nextExp);
}

void UILevelCompleteExperienceElementController::FillExperienceBar(float finalExp) {
    // Records the kind for ReportFinish, which picks the event by it. The device's fill sets it to
    // true.
    isShiftcoreFilled = false;
    const bool atLast = CharacterLevelData &&
                        CharacterLevelData->Level >= AlienLevels(CharacterLevelData->CharacterId);
    const float exp =
        PlayerCharacterLevelData ? PlayerCharacterLevelData->Exp : ExperienceFill::NO_PLAYER_EXP;
    const float need =
        ExperienceFill::Need(CharacterLevelData ? CharacterLevelData->ExpToNextLevel : 0.f);
    const auto gain = ExperienceFill::StartGain(NextExpFillImage.Get(), CurrentExpFillImage.Get(),
                                                atLast, exp, need, finalExp, StartFill, EndFill);
    // No gain leaves the object as it is, without activating it. Any other result shows it, but
    // only Growing starts an animation whose end is reported.
    if (gain != ExperienceFill::Gain::None) Show(gain == ExperienceFill::Gain::Growing, false);
}

void UILevelCompleteExperienceElementController::FillShiftcoreExperienceBar(float finalExp) {
    isShiftcoreFilled = true;
    const bool atLast = ShiftcoreLeveData && ShiftcoreLeveData->Level >= DeviceLevels();
    const float exp =
        PlayerShiftcoreLevelData ? PlayerShiftcoreLevelData->Exp : ExperienceFill::NO_PLAYER_EXP;
    const float need =
        ExperienceFill::Need(ShiftcoreLeveData ? ShiftcoreLeveData->ExpToNextLevel : 0.f);
    const auto gain = ExperienceFill::StartGain(CurrentExpFillImage.Get(), NextExpFillImage.Get(),
                                                atLast, exp, need, finalExp, StartFill, EndFill);
    if (gain != ExperienceFill::Gain::None) Show(gain == ExperienceFill::Gain::Growing, true);
}

void UILevelCompleteExperienceElementController::Show(bool growing, bool growOnceIn) {
    gameObject()->SetActive(true);
    // A gain that does not grow is only made visible. showingGain_ is not set for it, so no finish
    // event will follow.
    if (!growing) return;
    showingGain_ = true;
    // Waiting for the in animation makes sense only with an animator. Without one nothing would
    // end the wait, so the bar starts growing at once.
    growOnceIn_ = growOnceIn && animator;
    if (animator) animator->SetTrigger(ANIM_ALIEN_EXP_TRIGGER);
    StartToFill = !growOnceIn_;
}

void UILevelCompleteExperienceElementController::Update() {
    if (!StartToFill) return;
    // Grow returns true while the bar is still short of EndFill, so the lines below run once, in
    // the frame that completes it.
    if (ExperienceFill::Grow(NextExpFillImage.Get(), platform::Time::deltaTime(), EndFill)) return;
    StartToFill = false;
    FinishFill();
}

void UILevelCompleteExperienceElementController::FinishFill() {
    if (!animator) {
        ReportFinish();
        return;
    }
    // The report is put off until this animation ends and OnAnimationFinishedCallback sees its
    // state.
    animator->SetTrigger(ANIM_ALIEN_EXP_OUT_TRIGGER);
}

// The states tell the ends apart: an "in" that ends after the fill is done reports nothing.
void UILevelCompleteExperienceElementController::OnAnimationFinishedCallback(
    platform::Animator& stateAnimator, const platform::AnimatorStateInfo& stateInfo,
    int layerIndex) {
    UIWindowController::OnAnimationFinishedCallback(stateAnimator, stateInfo, layerIndex);
    if (stateInfo.IsName(ANIM_ALIEN_EXP_TRIGGER) && growOnceIn_) {
        // Cleared so that another end of the same state cannot start the growth again.
        growOnceIn_ = false;
        StartToFill = true;
    } else if (stateInfo.IsName(ANIM_ALIEN_EXP_OUT_TRIGGER) && showingGain_) {
        // showingGain_ guards this report: once ReportFinish has cleared it, a further end of the
        // out state raises no second event.
        ReportFinish();
    }
}

// The flag drops before the event goes out, so listeners already find the gain finished. The
// object is hidden last, after they have run.
void UILevelCompleteExperienceElementController::ReportFinish() {
    showingGain_ = false;
    if (isShiftcoreFilled)
        OnFinishFillShiftcore.Raise();
    else
        OnFinishFill.Raise();
    gameObject()->SetActive(false);
}

}  // namespace Vorta
