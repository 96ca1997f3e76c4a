#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/services/LoaderSpriteAtlas.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"

namespace Vorta {

class TapToRunController;
class UIWindowController;

// The main menu: brings up the menu's managers one per frame once the configuration has
// loaded, shows the main-menu window when the store has, applies the switch's hand-over and
// reports its start. It acts on those loads only while it is the current mode.
class VortaMenuGameMode : public PlexaRunnerEngine::GameMode {
    PLATFORM_TYPE(VortaMenuGameMode, PlexaRunnerEngine::GameMode)

  public:
    static constexpr const char* LIVES_STORE_ITEM = "lives_01";

    // The menu gave lives back to a player who had none.
    static platform::Event<> OnLivesRestored;

    platform::Ref<Vorta::TapToRunController> TapToRunController;
    platform::Ref<platform::AudioClip> GameModeAudioClip;
    platform::Ref<UIWindowController> UIHUDGameplay;
    platform::Ref<UIWindowController> UIHUDMainMenu;
    std::vector<LoaderSpriteAtlas> LoadAtlas;
    platform::Color CharactersAmbientColor{1.f, 1.f, 1.f, 1.f};
    bool ApplyAmbientColorToCharacters = false;
    std::string CharactersAmbientColorMaterialParameterName = "_AmbientColor";
    std::vector<platform::Ref<platform::Material>> CharacterMaterials;

    // Starts only through a mode change.
    void Awake() override {}
    void Init() override;
    void StartGameMode() override;
    void FinishGameMode() override;
    void BindEvents() override;
    void UnBindEvents() override;
    void LoadControllers() override;
    void InitControllers() override;
    virtual void HandleOnConfigLoadFinished(bool success);
    virtual void HandleOnStoreLoadFinished(bool success);
    virtual void ShowMainMenu(bool forceShow);
    virtual void HideMainMenu();
    // Only for a player without lives: the store's lives pack, for free, with its success
    // pop-up.
    virtual void RestorePlayerLives();
    // The listed materials that have the parameter take the colour, when switched on.
    virtual void ApplyAmbientColor();

  private:
    bool IsCurrentMode();
    void PlayMenuMusic();
    // Each configuration report runs its own chain.
    platform::Routine InitControllersCoroutine();

    // The hand-over is applied at the first store report of each start, not at a refresh.
    bool initialDataApplied_ = false;
};

}  // namespace Vorta
