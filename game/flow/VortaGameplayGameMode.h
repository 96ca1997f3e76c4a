#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "game/flow/GameState.h"
#include "game/services/LoaderSpriteAtlas.h"
#include "platform/core/Ref.h"

namespace Vorta {

class TapToRunController;
class UIWindowController;

// A run: brings up the run's managers in one frame, chooses the level, prepares the in-run
// HUD (opened later by the start trigger) and reports its start; the tap-to-run controller
// then initialises the level.
class VortaGameplayGameMode : public PlexaRunnerEngine::GameplayGameMode {
    PLATFORM_TYPE(VortaGameplayGameMode, PlexaRunnerEngine::GameplayGameMode)

  public:
    bool TapToRunEnabled = false;
    // The team slot and alien being edited by the team-selection windows.
    int CurrentTeamMemberSelected = -1;
    std::string CharacterIdSelected;
    platform::Ref<Vorta::TapToRunController> TapToRunController;
    platform::Ref<UIWindowController> UIHUDGameplay;
    platform::Ref<UIWindowController> UIHUDMainMenu;
    std::shared_ptr<GameState> CurrentGameState;
    bool PreloadCharactersEnabled = true;
    std::vector<LoaderSpriteAtlas> LoadAtlas;

    // Starts only through a mode change.
    void Awake() override {}
    void Init() override;
    void StartGameMode() override;
    void FinishGameMode() override;
    void InitControllers() override;
    virtual void StartLevel(const std::string& levelId);
    virtual void StartCurrentLevel();
    // The alien team's models, loaded once before the run needs them.
    virtual void PreloadCharacters();
    virtual void StartNextLevel();
    virtual void ShowGameplayHUD();
    // The current level's skybox template tints the hero's first renderer, when it asks to
    // and that material has the characters' tint parameter.
    virtual void ApplyAmbientColor();
    // The HUD opens half a second after the hero passes the start trigger.
    void ShowHudGamePlay();
    void ShowHud();
    void ShowMainMenu();

  private:
    void ChooseLevel();
    void InitSkybox();
};

}  // namespace Vorta
