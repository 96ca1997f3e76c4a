/*
 * Credits the finished run and plays its gains out as a chain of coroutine steps and static
 * events. InitControllers enters ShowScreen, which starts FillTeamExperienceBarCoroutine while
 * FirstLaunch holds and otherwise puts the avatars straight into their settled state. The
 * coroutine takes the aliens one at a time, waiting on isFinishFill, which the OnFinishFill
 * handler sets. The device comes last, and its own finish event, or the coroutine itself when no
 * pop-in shows, leads to FillBars. BindEvents must have run before a pop-in is awaited, because
 * those events carry the sequence forward.
 */
#include "game/ui/menus/UILevelCompleteExperienceController.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/progression/VortaExperienceObject.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIScoreController.h"
#include "game/ui/hud/UITutorial.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UIExperienceController.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UIImproveShiftcoreController.h"
#include "game/ui/menus/UILevelCompleteExperienceElementController.h"
#include "game/ui/menus/UIShiftcoreAvatar.h"
#include "game/ui/menus/UIShiftcoreController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"

// Only these members are registered. Run state such as LevelId, FirstLaunch, AliensExp and
// isFinishFill stays out and is set by the code below.
PLATFORM_REGISTER(Vorta::UILevelCompleteExperienceController,
                  "Vorta.UILevelCompleteExperienceController") {
    using Vorta::UILevelCompleteExperienceController;
    type.Field("UITutorialIDShiftcore",
               &UILevelCompleteExperienceController::UITutorialIDShiftcore);
    type.Field("Title", &UILevelCompleteExperienceController::Title);
    type.Field("ExperienceController", &UILevelCompleteExperienceController::ExperienceController);
    type.Field("ScoreController", &UILevelCompleteExperienceController::ScoreController);
    type.Field("AlienAvatars", &UILevelCompleteExperienceController::AlienAvatars);
    type.Field("ShiftcoreAvatar", &UILevelCompleteExperienceController::ShiftcoreAvatar);
    type.Field("FillBarsDelay", &UILevelCompleteExperienceController::FillBarsDelay);
    type.Field("ExperienceParticle", &UILevelCompleteExperienceController::ExperienceParticle);
    type.Field("ExperienceInit", &UILevelCompleteExperienceController::ExperienceInit);
    type.Field("ExperienceFinish", &UILevelCompleteExperienceController::ExperienceFinish);
    type.Field("ExperienceCamera", &UILevelCompleteExperienceController::ExperienceCamera);
    type.Method("Next", &UILevelCompleteExperienceController::Next);
    type.Method("GoToMap", &UILevelCompleteExperienceController::GoToMap);
    type.Method("UpgradeCharacters", &UILevelCompleteExperienceController::UpgradeCharacters);
}

namespace Vorta {

namespace {

// Seconds waited before the first alien and again after each one. Three aliens without a gain
// therefore take 0.2 + 3 * 0.2 = 0.8 s before the device's turn.
constexpr float kStepDelay = 0.2f;

// For paths that cannot go on without the game manager. ScoreOf reads the instance directly
// instead and settles for 0.
VortaGameManager* Game() {
    return platform::Require(VortaGameManager::Instance());
}

// Serves alien and device avatars alike, as both hold a gain element in ExperienceController. A
// missing avatar or element counts as no gain, which keeps the fill sequence from waiting for an
// end that would never be reported.
template <class Avatar>
bool ShowsGain(const Avatar* avatar) {
    const UILevelCompleteExperienceElementController* gain =
        avatar ? avatar->ExperienceController.Get() : nullptr;
    return gain && gain->IsShowingGain();
}

// A missing manager or record reads as level 0. UpgradeCharacters compares two such readings, so a
// character absent both times gives 0 and 0 and is not listed.
int SavedAlienLevel(VortaPlayerManager* players, const std::string& id) {
    const auto entry = players ? players->GetPlayerCharacter(id) : nullptr;
    return entry ? entry->Level : 0;
}

int SavedDeviceLevel(VortaPlayerManager* players) {
    const auto device = players ? players->GetPlayerShiftcoreData() : nullptr;
    return device ? device->Level : 0;
}

// Offered once per installation: the preference of `id` remembers it.
void ShowTutorial(const std::string& id) {
    auto* tutorials = UITutorialManager::Instance();
    UITutorial* tutorial = tutorials ? tutorials->InstantiateTutorial(id) : nullptr;
    // Without a tutorial object the preference is left unset, so a later check tries again.
    if (!tutorial) return;
    tutorial->Init(true);
    platform::Prefs::SetInt(id, 1);
}

}  // namespace

void UILevelCompleteExperienceController::InitControllers(bool forceLoad) {
    ShowScreen(forceLoad, true);
}

// LevelId is taken first because the title and the later choice of the next level both read it.
// The gains are handed to the avatars before either branch, so both the animated and the immediate
// showing start from them.
void UILevelCompleteExperienceController::ShowScreen(bool forceLoad, bool credit) {
    LevelId = Game()->GetCurrentLevelId();
    UITeamConfigController::InitControllers(forceLoad);
    if (ScoreController) ScoreController->Init(forceLoad);
    // Redraws after an upgrade screen pass credit as false and skip this Init, which would
    // otherwise credit the same run again.
    if (credit && ExperienceController) ExperienceController->Init(forceLoad);
    ShowTitleText();
    for (const auto& avatar : AlienAvatars)
        if (avatar) avatar->SetExperience(static_cast<float>(AlienGain(avatar.Get())));
    if (ShiftcoreAvatar) ShiftcoreAvatar->SetExperience(0.f);
    if (FirstLaunch) {
        // Two sequences must not overlap: they share isFinishFill and AliensExp, so one would end
        // the other's wait and mix up the gains.
        StopRoutine(fillRoutine_);
        fillRoutine_ = StartRoutine(FillTeamExperienceBarCoroutine());
        return;
    }
    for (const auto& avatar : AlienAvatars) {
        if (!avatar) continue;
        // Growth is switched off before the zero-gain check, so no bar goes on moving during a
        // showing that is meant to be still.
        avatar->StartToFill = false;
        avatar->CheckExperienceCompleted(0.f);
    }
    if (ShiftcoreAvatar) {
        ShiftcoreAvatar->StartToFill = false;
        ShiftcoreAvatar->CheckExperienceCompleted(0.f);
    }
}

// The events are shared by all instances, so each subscription here needs its match in
// UnBindEvents. FillBars is subscribed directly to the device's finish event, which makes it the
// step after the device's pop-in.
void UILevelCompleteExperienceController::BindEvents() {
    UITeamConfigController::BindEvents();
    UIImproveAlienController::OnImproveAlienClosed.Subscribe(
        this, &UILevelCompleteExperienceController::HandleOnImproveAlienClosed);
    UIImproveShiftcoreController::OnImproveShiftcoreClosed.Subscribe(
        this, &UILevelCompleteExperienceController::HandleOnImproveScreenClosed);
    platform::Localization::LanguageChanged().Subscribe(
        this, &UILevelCompleteExperienceController::HandleOnChangeLanguage);
    UILevelCompleteExperienceElementController::OnFinishFill.Subscribe(
        this, &UILevelCompleteExperienceController::HandleOnFinishFill);
    UILevelCompleteExperienceElementController::OnFinishFillShiftcore.Subscribe(
        this, &UILevelCompleteExperienceController::FillBars);
    UIExperienceController::OnExperienceAdded.Subscribe(
        this, &UILevelCompleteExperienceController::HandleOnExperienceAdded);
}

// Undoes BindEvents in reverse order, with the base class released last.
void UILevelCompleteExperienceController::UnBindEvents() {
    UIExperienceController::OnExperienceAdded.Unsubscribe(
        this, &UILevelCompleteExperienceController::HandleOnExperienceAdded);
    UILevelCompleteExperienceElementController::OnFinishFillShiftcore.Unsubscribe(
        this, &UILevelCompleteExperienceController::FillBars);
    UILevelCompleteExperienceElementController::OnFinishFill.Unsubscribe(
        this, &UILevelCompleteExperienceController::HandleOnFinishFill);
    platform::Localization::LanguageChanged().Unsubscribe(
        this, &UILevelCompleteExperienceController::HandleOnChangeLanguage);
    UIImproveShiftcoreController::OnImproveShiftcoreClosed.Unsubscribe(
        this, &UILevelCompleteExperienceController::HandleOnImproveScreenClosed);
    UIImproveAlienController::OnImproveAlienClosed.Unsubscribe(
        this, &UILevelCompleteExperienceController::HandleOnImproveAlienClosed);
    UITeamConfigController::UnBindEvents();
}

// Offers at most one tutorial per call and returns false in every case. The device's tutorial is
// considered only while no alien is ready, even if the aliens' tutorial has been seen already.
bool UILevelCompleteExperienceController::CheckForTutorials() {
    if (UITutorialsID.empty() || UITutorialIDShiftcore.empty()) return false;
    VortaPlayerManager* players = Game()->VortaPlayerManager();
    const bool alienReady = players && players->AlienReadyToUpgrade();
    if (alienReady && platform::Prefs::GetInt(UITutorialsID) == 0)
        ShowTutorial(UITutorialsID);
    else if (!alienReady && platform::Prefs::GetInt(UITutorialIDShiftcore) == 0 && players &&
             players->CheckShiftcoreReadyToUpgrade())
        ShowTutorial(UITutorialIDShiftcore);
    return false;
}

void UILevelCompleteExperienceController::ClosePopUp(bool) {
    Next();
}

void UILevelCompleteExperienceController::FillBars() {
    // Once per window instance: the orbs and the count show the one crediting.
    if (!FirstLaunch) return;
    // Cleared before the calls below, so that a second arrival, from the coroutine or from the
    // device's event, stops at the check above.
    FirstLaunch = false;
    if (ExperienceController) ExperienceController->FillBar();
    if (ScoreController) ScoreController->StartToDecreaseScore();
}

void UILevelCompleteExperienceController::GoToMap() {
    // The callback captures nothing and fetches the game manager itself, so it does not depend on
    // this window still being there.
    Close(false, [](UIWindowController*) { Game()->QuitLevelAndGoToMap(); });
}

void UILevelCompleteExperienceController::Next() {
    ShowNextLevelInfo();
}

// LevelId, not the manager's current level, decides what comes next. An empty id means there is no
// following level, and it is tested first so that IsAvailableLevel never gets one from here.
void UILevelCompleteExperienceController::ShowNextLevelInfo() {
    VortaGameManager* game = Game();
    const std::string next =
        platform::Require(game->VortaLevelManager())->GetNextLevelIdTo(LevelId);
    if (next.empty() || !IsAvailableLevel(next)) {
        GoToMap();
        return;
    }
    game->GoToNextLevelDetails();
}

void UILevelCompleteExperienceController::ShowTitleText() {
    if (!Title) return;
    const int number = platform::Require(Game()->VortaLevelManager())->GetLevelIdNumber(LevelId);
    LocalizedText::SetFormatted(Title.Get(), TITLE_FORMAT_KEY, number);
}

void UILevelCompleteExperienceController::HandleOnChangeLanguage(const std::string&) {
    ShowTitleText();
}

void UILevelCompleteExperienceController::FillTeamExperienceBar() {
    FillTeamExperienceBarInstant();
}

// Matches the stored gains to the avatars by index. A sequence stopped after the first of three
// aliens has stored one gain, so the other two are checked with 0.
void UILevelCompleteExperienceController::FillTeamExperienceBarInstant() {
    for (size_t i = 0; i < AlienAvatars.size(); ++i)
        if (UIAlienAvatar* avatar = AlienAvatars[i].Get())
            avatar->CheckExperienceCompleted(i < AliensExp.size() ? AliensExp[i] : 0.f);
}

// The device's gain comes from the score kept under HERO_ID, not from a team member's score.
// ShiftcoreExp is updated even without a device avatar; checkOnly selects the check over the
// animated fill.
void UILevelCompleteExperienceController::FillShiftcoreExperienceBar(bool checkOnly) {
    ShiftcoreExp = ExperienceController
                       ? static_cast<float>(ExperienceController->GetShiftcoreExperienceByScore(
                             ScoreOf(UIExperienceController::HERO_ID)))
                       : 0.f;
    if (!ShiftcoreAvatar) return;
    if (checkOnly)
        ShiftcoreAvatar->CheckExperienceCompleted(ShiftcoreExp);
    else
        ShiftcoreAvatar->FillExperienceShiftcoreBar(ShiftcoreExp);
}

bool UILevelCompleteExperienceController::UpgradeReady() {
    return std::any_of(AlienAvatars.begin(), AlienAvatars.end(),
                       [](const auto& avatar) { return avatar && avatar->ReadyToUpgrade; });
}

bool UILevelCompleteExperienceController::UpgradeShiftcoreReady() {
    return ShiftcoreAvatar && ShiftcoreAvatar->IsReadyToUpgrade;
}

bool UILevelCompleteExperienceController::IsAvailableLevel(const std::string& levelId) {
    VortaConfigManager* config = VortaConfigManager::Instance();
    // The level manager is required only past this point, so an unset top level needs no lookup at
    // all.
    if (!config || !config->AppConfig || !config->AppConfig->TopLevel()) return true;
    VortaLevelManager* levels = platform::Require(Game()->VortaLevelManager());
    // The top level itself is still open. With the top numbered 12, level 12 passes (12 >= 12) and
    // level 13 does not, which sends the player to the map.
    return levels->GetLevelIdNumber(*config->AppConfig->TopLevel()) >=
           levels->GetLevelIdNumber(levelId);
}

// Only what went up is listed: a ready mark at the highest level levels nothing up.
void UILevelCompleteExperienceController::UpgradeCharacters() {
    // Ends the fill sequence and any orb launches still running, so they cannot go on behind the
    // upgrade. If that happens before FillBars, FirstLaunch is still true and the next ShowScreen
    // starts the sequence afresh.
    StopAllRoutines();
    if (!UpgradeReady() && !UpgradeShiftcoreReady()) {
        Next();
        return;
    }
    VortaPlayerManager* players = Game()->VortaPlayerManager();
    std::vector<std::string> upgraded;
    for (const auto& avatar : AlienAvatars) {
        if (!avatar || !avatar->ReadyToUpgrade) continue;
        const std::string id = CharacterIdOf(*avatar);
        // The saved level is read on both sides of the upgrade, since the ready mark alone proves
        // nothing. Going from 4 to 5 lists the id; staying at 4 does not.
        const int before = SavedAlienLevel(players, id);
        avatar->UpgradeAlien(false);
        if (SavedAlienLevel(players, id) > before) upgraded.push_back(id);
    }
    if (UpgradeShiftcoreReady()) {
        const int before = SavedDeviceLevel(players);
        ShiftcoreAvatar->UpgradeShiftcore(false);
        const auto* panel = ShiftcoreAvatar->gameObject()->GetComponent<UIShiftcoreController>();
        // The panel's id names the device when the avatar's object carries one; SHIFTCORE_ID
        // stands in otherwise.
        if (SavedDeviceLevel(players) > before)
            upgraded.push_back(panel ? panel->ShiftcoreId : ShiftcoreManager::SHIFTCORE_ID);
    }
    if (upgraded.empty()) {
        Next();
        return;
    }
    // The list is handed over before the pop-up is requested, so it is already in place when the
    // window opens.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList(std::move(upgraded), true);
    ShowPopUp(static_cast<int>(VortaPopUpType::UpgradeItemComplete), true);
}

void UILevelCompleteExperienceController::HandleOnImproveScreenClosed() {
    LoadTeam();
    ShowScreen(true, false);
}

// On top of the shared redraw, the aliens are checked again with the gains in AliensExp, where
// ShowScreen's immediate branch checks them with 0.
void UILevelCompleteExperienceController::HandleOnImproveAlienClosed() {
    HandleOnImproveScreenClosed();
    FillTeamExperienceBar();
}

platform::Routine UILevelCompleteExperienceController::FillTeamExperienceBarCoroutine() {
    AliensExp.clear();
    if (AlienAvatars.empty()) {
        // With no aliens the device's step is skipped as well, so FillBars has to be called here
        // or the counters would never start.
        FillBars();
        co_return;
    }
    co_await platform::WaitForSeconds{kStepDelay};
    for (size_t i = 0; i < AlienAvatars.size(); ++i) {
        // Reset before the fill starts. Left over from the previous alien it would end this wait
        // at once, and reset any later it could wipe out a finish already reported.
        isFinishFill = false;
        platform::Ref<UIAlienAvatar> avatar = AlienAvatars[i];
        const int gain = AlienGain(avatar.Get());
        // Pushed for missing avatars and zero gains too, which keeps AliensExp in step with
        // AlienAvatars.
        AliensExp.push_back(static_cast<float>(gain));
        if (avatar && gain > 0) avatar->FillExperienceBar(static_cast<float>(gain));
        // A gain without a pop-in (the highest level, none authored) has no end to wait for.
        while (!isFinishFill && ShowsGain(avatar.Get())) co_await platform::NextFrame{};
        co_await platform::WaitForSeconds{kStepDelay};
    }
    FillShiftcoreExperienceBar(false);
    // When the device does show a pop-in, its finish event calls FillBars instead, so the counters
    // wait for it.
    if (!ShowsGain(ShiftcoreAvatar.Get())) FillBars();
}

// Runs apart from the fill sequence, so whoever raises the event does not wait for the orbs.
void UILevelCompleteExperienceController::HandleOnExperienceAdded(float amount) {
    StartRoutine(AddExperienceCoroutine(amount));
}

platform::Routine UILevelCompleteExperienceController::AddExperienceCoroutine(float amount) {
    // Counts whole orbs, rounding a fraction up: 2.5 launches three (i = 0, 1, 2), while 0 or less
    // launches none. The frame wait below applies even when the orb's parts are missing.
    for (int i = 0; static_cast<float>(i) < amount; ++i) {
        if (ExperienceParticle && ExperienceInit && ExperienceFinish) {
            VortaExperienceObject* orb = platform::Object::Instantiate(ExperienceParticle.Get());
            // The orb holds a reference that it tests on arrival, so one landing after the screen
            // is gone does nothing.
            platform::Ref<UILevelCompleteExperienceController> screen(this);
            orb->FinishMoveToTarget = [screen] {
                if (screen) screen->OnOrbArrived();
            };
            orb->Init(ExperienceInit.Get(), ExperienceFinish->transform()->position(),
                      ExperienceCamera.Get());
        }
        co_await platform::EndOfFrame{};
    }
}

// Each landing adds 1 to the counter, so the total shown follows the number of orbs launched and
// not the event's amount directly.
void UILevelCompleteExperienceController::OnOrbArrived() {
    if (platform::Animator* animator = Animator.Get()) {
        // The animator may be disabled at this point, so it is switched on before the trigger is
        // set.
        animator->SetEnabled(true);
        animator->SetTrigger(ANIM_WIN_EXP_TRIGGER);
    }
    if (HardCoinsController) HardCoinsController->ChangeExperienceTextValue(1.f);
}

float UILevelCompleteExperienceController::ScoreOf(const std::string& characterId) const {
    auto* game = VortaGameManager::Instance();
    ExperienceManager* credits = game ? game->ExperienceManager() : nullptr;
    return credits ? credits->GetCharacterScore(characterId) : 0.f;
}

// The team member component's id takes precedence over the level data. With neither present the id
// is empty.
std::string UILevelCompleteExperienceController::CharacterIdOf(const UIAlienAvatar& avatar) {
    if (const auto* member = avatar.gameObject()->GetComponent<UIHUDTeamMember>())
        return member->CharacterDataId;
    return avatar.CharacterLevelData ? avatar.CharacterLevelData->CharacterId : std::string();
}

int UILevelCompleteExperienceController::AlienGain(const UIAlienAvatar* avatar) const {
    if (!avatar || !ExperienceController) return 0;
    return ExperienceController->GetAlienExperienceByScore(ScoreOf(CharacterIdOf(*avatar)));
}

}  // namespace Vorta
