/*
 * Runs the window at the end of a level: it pauses the game, fills in the title, stars, prize,
 * objectives and score, and starts the music. Init stores LevelId before the base Init because the
 * child controllers are handed that id while they are set up. GoToMap, Retry and Next each record
 * the completed level before leaving. Pending chest rewards divert Retry and Next, and an
 * available daily challenge diverts Next as well.
 */
#include "game/ui/menus/UILevelCompleteController.h"

#include <algorithm>
#include <memory>

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/services/SoundEffect.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/SpecialActions.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UIHUDWinConditionsController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/hud/UIScoreController.h"
#include "game/ui/menus/LevelTitle.h"
#include "game/ui/menus/PostRunChain.h"
#include "game/ui/menus/UILevelPrizeController.h"
#include "game/ui/menus/UILevelStarsController.h"
#include "game/ui/menus/UI_RewardScreenController.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"

PLATFORM_REGISTER(Vorta::UILevelCompleteController, "Vorta.UILevelCompleteController") {
    using Vorta::UILevelCompleteController;
    type.Field("Title", &UILevelCompleteController::Title);
    type.Field("TitleFormatKey", &UILevelCompleteController::TitleFormatKey);
    type.Field("CoinsController", &UILevelCompleteController::CoinsController);
    type.Field("LivesController", &UILevelCompleteController::LivesController);
    type.Field("LevelStarsController", &UILevelCompleteController::LevelStarsController);
    type.Field("PrizeController", &UILevelCompleteController::PrizeController);
    type.Field("WinConditionsController", &UILevelCompleteController::WinConditionsController);
    type.Field("ScoreController", &UILevelCompleteController::ScoreController);
    type.Field("MinStars", &UILevelCompleteController::MinStars);
    type.Field("LevelCompleteMusic", &UILevelCompleteController::LevelCompleteMusic);
    type.Field("LevelId", &UILevelCompleteController::LevelId);
    type.Method("GoToMap", &UILevelCompleteController::GoToMap);
    type.Method("Retry", &UILevelCompleteController::Retry);
    type.Method("Next", &UILevelCompleteController::Next);
}

namespace Vorta {

namespace {

constexpr float kMusicFade = 2.f;

VortaGameManager* Game() {
    return platform::Require(VortaGameManager::Instance());
}

// A missing manager, a missing list and an empty list all count as no rewards.
bool HasChestRewards() {
    ChestManager* chests = Game()->ChestManager();
    return chests && chests->RewardList && !chests->RewardList->empty();
}

bool IsDailyChallengeAvailable() {
    DailyChallengeManager* daily = Game()->DailyChallengeManager();
    return daily && daily->IsRewardAvaialable();
}

}  // namespace

std::vector<bool> UILevelCompleteController::UnlockedStars(const std::vector<bool>& objectivesMet,
                                                           int minStars) {
    // Without objectives there are no stars at all, whatever minStars says.
    if (objectivesMet.empty()) return {};
    // The list starts out all true and the objectives then overwrite its front, so the padding up
    // to minStars counts as earned: {true, false} with minStars 3 gives {true, false, true}. A
    // negative minStars is raised to 0 first, since converting it to size_t would ask for an
    // enormous list.
    std::vector<bool> stars(std::max(size_t(std::max(minStars, 0)), objectivesMet.size()), true);
    std::copy(objectivesMet.begin(), objectivesMet.end(), stars.begin());
    return stars;
}

void UILevelCompleteController::Init(bool forceLoad) {
    VortaGameManager* game = Game();
    LevelId = game->GetCurrentLevelId();
    UIWindowController::Init(forceLoad);
    game->PauseGame(true);
    PlayLevelCompleteAudioClip();
}

void UILevelCompleteController::InitControllers(bool forceLoad) {
    VortaGameManager* game = Game();
    // The qualified call skips virtual dispatch: the base class's StopMusic runs even if the
    // actual sound manager overrides it.
    if (PlexaRunnerEngine::SoundManager* sounds = game->SoundManager())
        sounds->PlexaRunnerEngine::SoundManager::StopMusic();
    if (CoinsController) CoinsController->Init(forceLoad);
    // Lives, prize and score are reloaded whatever forceLoad says; the other controllers follow
    // the caller.
    if (LivesController) LivesController->Init(true);
    if (UILevelStarsController* stars = LevelStarsController.Get()) {
        // The id is set before Init here and in the two blocks below, so that each controller is
        // set up for this level.
        stars->LevelId = LevelId;
        stars->Init(forceLoad);
    }
    if (UILevelPrizeController* prize = PrizeController.Get()) {
        prize->LevelId = LevelId;
        prize->Init(true);
    }
    if (UIHUDWinConditionsController* objectives = WinConditionsController.Get()) {
        objectives->LevelId = LevelId;
        objectives->Init(forceLoad);
    }
    if (ScoreController) ScoreController->Init(true);
    ShowTitleText();
}

void UILevelCompleteController::BindEvents() {
    // Collecting a reward, for instance in the pop-up that Retry opens, rebuilds this window.
    UI_RewardScreenController::OnRewardCollected.Subscribe(
        this, &UILevelCompleteController::RefreshPopUp);
    platform::Localization::LanguageChanged().Subscribe(
        this, &UILevelCompleteController::HandleOnChangeLanguage);
}

void UILevelCompleteController::UnBindEvents() {
    platform::Localization::LanguageChanged().Unsubscribe(
        this, &UILevelCompleteController::HandleOnChangeLanguage);
    UI_RewardScreenController::OnRewardCollected.Unsubscribe(
        this, &UILevelCompleteController::RefreshPopUp);
}

void UILevelCompleteController::ClosePopUp(bool) {
    // While a daily challenge reward is available this does nothing and the window stays open;
    // otherwise closing counts as going to the map.
    if (!IsDailyChallengeAvailable()) GoToMap();
}

void UILevelCompleteController::GoToMap() {
    StopLevelCompleteAudioClip();
    AddCompletedLevel();
    // The callback captures nothing and looks the game manager up when it runs, so it does not
    // rely on this window still existing.
    Close(false, [](UIWindowController*) { Game()->QuitLevelAndGoToMap(); });
}

void UILevelCompleteController::Retry() {
    AddCompletedLevel();
    // Pending rewards come before the restart: the reward pop-up opens and the level is not
    // restarted by this call.
    if (HasChestRewards()) {
        // The pop-up is configured through a static call, so this has to precede ShowPopUp.
        UI_RewardScreenController::PreConfigPopUp(UI_RewardScreenController::kNoPopUp, true);
        ShowPopUp(static_cast<int>(VortaPopUpType::Reward), true);
        return;
    }
    // Drops the run's chests from both the reward list and the score, so the restarted run does
    // not begin with them.
    ClearRunChests();
    Close(false, [](UIWindowController*) { Game()->RestartLevel(); });
}

void UILevelCompleteController::Next() {
    StopLevelCompleteAudioClip();
    AddCompletedLevel();
    // The order sets the priority: chest rewards first, then the daily challenge, and only then
    // the finish action or the experience screen. The first two return early and leave this window
    // without calling Close, after noting in PostRunChain that the player came from here.
    if (HasChestRewards()) {
        PostRunChain::SetFromLevelComplete();
        Game()->GoToChestRewardScreen();
        return;
    }
    if (IsDailyChallengeAvailable()) {
        PostRunChain::SetFromLevelComplete();
        Game()->GoToDailyChallenge();
        return;
    }
    // Looked up before closing and captured by value, so the callback uses the action that was
    // active when the button was pressed.
    SpecialActions* action = PostRunChain::ActiveFinishAction();
    // An action that did not take the chain over leaves the player on the experience screen.
    Close(false, [action](UIWindowController*) {
        if (!action || !action->FinishLevelAction()) Game()->GoToExperienceScreen();
    });
}

void UILevelCompleteController::RefreshPopUp() {
    // Goes through the whole Init, so the game is paused again and the music is stopped and
    // started afresh.
    Init(true);
}

void UILevelCompleteController::ShowTitleText() {
    LevelTitle::Show(Title.Get(), TitleFormatKey, LevelId);
}

void UILevelCompleteController::HandleOnChangeLanguage(const std::string&) {
    // The title is formatted from a localised key, so it is built again; the event's argument is
    // not needed.
    ShowTitleText();
}

void UILevelCompleteController::PlayLevelCompleteAudioClip() {
    // The cast yields null both for a missing sound manager and for one of another type, so the
    // check below covers both.
    auto* sounds = dynamic_cast<VortaSoundManager*>(Game()->SoundManager());
    if (!LevelCompleteMusic || !sounds) return;
    auto music = std::make_shared<SoundEffect>(LevelCompleteMusic.Get());
    music->loop = true;
    // Registered before playing, because PlayMusic finds the sound by its id.
    sounds->RegisterSound(music, true);
    sounds->PlayMusic(music->id, false, kMusicFade, kMusicFade);
}

void UILevelCompleteController::AddCompletedLevel() {
    // The completion is recorded only when the window manager shows this as the level-completed
    // pop-up; under another pop-up type the exits still work but record nothing.
    if (!IsLevelCompletePopUp()) return;
    Game()->AddCompletedLevel(UnlockedStars(ObjectivesMet(), MinStars));
}

void UILevelCompleteController::ClearRunChests() {
    VortaGameManager* game = Game();
    if (ChestManager* chests = game->ChestManager()) chests->CleanRewardList();
    if (Vorta::VortaScoreManager* score = game->VortaScoreManager()) score->RemoveChestsCollected();
}

bool UILevelCompleteController::IsLevelCompletePopUp() {
    UIWindowManager* manager = WindowManager.Get();
    return manager && manager->PopUpType == static_cast<int>(VortaPopUpType::LevelCompleted);
}

std::vector<bool> UILevelCompleteController::ObjectivesMet() {
    std::vector<bool> met;
    // An unset objective is entered as not met instead of being left out, so each result keeps the
    // position of its objective in the star list. Without the objectives controller the list is
    // empty, and UnlockedStars then returns no stars.
    if (UIHUDWinConditionsController* objectives = WinConditionsController.Get())
        for (const auto& objective : objectives->GetWinConditions())
            met.push_back(objective && objective->CheckWinCondition());
    return met;
}

}  // namespace Vorta
