#include "game/ui/hud/UIHUDGameplay.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDGameplay, "Vorta.UIHUDGameplay") {
    type.Field("ScoreboardController", &Vorta::UIHUDGameplay::ScoreboardController);
    type.Field("HitPointsController", &Vorta::UIHUDGameplay::HitPointsController);
    type.Field("AlienContainer", &Vorta::UIHUDGameplay::AlienContainer);
    type.Field("PanelFade", &Vorta::UIHUDGameplay::PanelFade);
}

namespace Vorta {

namespace {

constexpr int Id(VortaPopUpType type) {
    return static_cast<int>(type);
}

}  // namespace

platform::Event<> UIHUDGameplay::OnUIHUDLoaded;
platform::Event<> UIHUDGameplay::OnShiftcoreEnabled;
platform::Event<bool> UIHUDGameplay::OnShiftcoreHidden;

void UIHUDGameplay::InitControllers(bool forceLoad) {
    if (ScoreboardController) ScoreboardController->Init(forceLoad);
    if (HitPointsController) HitPointsController->Init(forceLoad);
    OnUIHUDLoaded.Raise();
}

void UIHUDGameplay::OnEnable() {
    UIWindowController::OnEnable();
    CanPauseGame = true;
}

void UIHUDGameplay::BindEvents() {
    UIWindowController::BindEvents();
    UI_ContinueGameController::OnContinueGame.Subscribe(this, &UIHUDGameplay::HandleContinueGame);
    GameTutorialEvent::OnStartTutorialEvent.Subscribe(this,
                                                      &UIHUDGameplay::HandleOnStartTutorialEvent);
    GameTutorialEvent::OnEndTutorialEvent.Subscribe(this, &UIHUDGameplay::HandleOnEndTutorialEvent);
}

void UIHUDGameplay::UnBindEvents() {
    UI_ContinueGameController::OnContinueGame.Unsubscribe(this, &UIHUDGameplay::HandleContinueGame);
    GameTutorialEvent::OnStartTutorialEvent.Unsubscribe(this,
                                                        &UIHUDGameplay::HandleOnStartTutorialEvent);
    GameTutorialEvent::OnEndTutorialEvent.Unsubscribe(this,
                                                      &UIHUDGameplay::HandleOnEndTutorialEvent);
    UIWindowController::UnBindEvents();
}

void UIHUDGameplay::BackButtonPressed(bool thereArePopUpsInQueue) {
    if (!thereArePopUpsInQueue && IsAffectedByBackButton) Pause();
}

void UIHUDGameplay::DisableShiftcoreAliens(bool disable) {
    if (AlienContainer) AlienContainer->SetActive(!disable);
}

void UIHUDGameplay::ActiveFade(bool active) {
    if (PanelFade) PanelFade->SetEnabled(active);
}

void UIHUDGameplay::Pause() {
    if (!CanPauseGame) return;
    if (auto* players = VortaPlayerManager::Instance(); players && players->IsDied()) return;
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    if (game && game->IsPaused && !BoostersFlag) return;
    Close(false, nullptr);
    ShowPopUp(Id(VortaPopUpType::Pause), true);
}

void UIHUDGameplay::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) {
    UIWindowController::HandleOnPopUpDismissed(window);
    if (!window || window->PopUpType == Id(VortaPopUpType::Tutorial)) return;
    const int id = window->PopUpType;
    if (!PauseFlag) {
        if (id == Id(VortaPopUpType::StoreItemInfo) && !LevelCompleteFlag) Open(false, nullptr);
    } else if (id == Id(VortaPopUpType::QuitWithBoosters) || id == Id(VortaPopUpType::Settings)) {
        SettingsFlag = true;
    } else if (!SettingsFlag && id == Id(VortaPopUpType::Pause)) {
        Open(false, nullptr);
        PauseFlag = false;
    }
}

void UIHUDGameplay::HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) {
    if (window && window->PopUpType != Id(VortaPopUpType::Tutorial))
        ReactToShown(window->PopUpType);
    UIWindowController::HandleOnPopUpShowed(window);
}

void UIHUDGameplay::HandleContinueGame() {
    Open(false, nullptr);
}

void UIHUDGameplay::HandleGamePause(bool pause) {
    if (pause) Close(false, nullptr);
}

void UIHUDGameplay::HandleOnStartTutorialEvent(std::shared_ptr<TutorialData> /*tutorial*/) {
    CanPauseGame = false;
}

void UIHUDGameplay::HandleOnEndTutorialEvent(std::shared_ptr<TutorialData> /*tutorial*/) {
    CanPauseGame = true;
}

void UIHUDGameplay::ReactToShown(int id) {
    if (id == Id(VortaPopUpType::Continue)) Close(false, nullptr);
    if (id == Id(VortaPopUpType::LevelCompleted)) LevelCompleteFlag = true;
    if (id == Id(VortaPopUpType::Pause)) PauseFlag = true;
    if (!PauseFlag) {
        if (id == Id(VortaPopUpType::StoreItemInfo) && !LevelCompleteFlag) Close(false, nullptr);
    } else if (SettingsFlag) {
        if (id == Id(VortaPopUpType::Pause)) SettingsFlag = false;
    } else if (id != Id(VortaPopUpType::Settings) && id != Id(VortaPopUpType::QuitWithBoosters)) {
        Close(false, nullptr);
    }
}

}  // namespace Vorta
