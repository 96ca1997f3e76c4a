/*
 * Runs the main menu as a game mode, driven by two load reports. Starting the mode sets up music,
 * colours and atlases; a finished configuration load then starts a coroutine that initialises the
 * managers in a fixed order, the store last. A finished store load puts the hero in idle, finds or
 * creates the menu window, applies the hand-over once per start and announces the mode as started.
 * Both handlers first check that this mode is the current one. Managers are fetched through
 * VortaGameManager at the point of use, and the window references are dropped when the mode
 * finishes.
 */
#include "game/flow/VortaMenuGameMode.h"

#include <memory>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/CharacterAmbientColor.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/flow/TapToRunController.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/progression/EventsManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MissionManager.h"
#include "game/progression/NotificationManager.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "game/services/SoundEffect.h"
#include "game/services/SpriteProvider.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/PostRunChain.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMenuGameMode, "Vorta.VortaMenuGameMode") {
    using Vorta::VortaMenuGameMode;
    type.Field("TapToRunController", &VortaMenuGameMode::TapToRunController);
    type.Field("GameModeAudioClip", &VortaMenuGameMode::GameModeAudioClip);
    type.Field("UIHUDGameplay", &VortaMenuGameMode::UIHUDGameplay);
    type.Field("UIHUDMainMenu", &VortaMenuGameMode::UIHUDMainMenu);
    type.Field("LoadAtlas", &VortaMenuGameMode::LoadAtlas);
    type.Field("CharactersAmbientColor", &VortaMenuGameMode::CharactersAmbientColor);
    type.Field("ApplyAmbientColorToCharacters", &VortaMenuGameMode::ApplyAmbientColorToCharacters);
    type.Field("CharactersAmbientColorMaterialParameterName",
               &VortaMenuGameMode::CharactersAmbientColorMaterialParameterName);
    type.Field("CharacterMaterials", &VortaMenuGameMode::CharacterMaterials);
    type.Method("RestorePlayerLives", &VortaMenuGameMode::RestorePlayerLives);
}

namespace Vorta {

using PlexaRunnerEngine::ConfigManager;
using PlexaRunnerEngine::StoreManager;

// RestorePlayerLives raises it as its last step, when the lives, the store item and the pop-up are
// already in place.
platform::Event<> VortaMenuGameMode::OnLivesRestored;

namespace {

// Passed for both fade arguments of PlayMusic, so the two change together.
constexpr float kMusicFade = 2.f;

}  // namespace

// The music is asked for before the base set-up. PlayMenuMusic returns quietly while there is no
// sound manager, and StartGameMode asks again, so an early call here does no harm.
void VortaMenuGameMode::Init() {
    PlayMenuMusic();
    GameMode::Init();
}

void VortaMenuGameMode::StartGameMode() {
    // Cleared before the base start, so a store report that arrives from inside it already counts
    // as the first of this start.
    initialDataApplied_ = false;
    GameMode::StartGameMode();
    PlayMenuMusic();
    ApplyAmbientColor();
    // A menu that is started without being the current mode leaves the post-run pop-up state to
    // the mode that is.
    if (IsCurrentMode()) PostRunChain::ClearPreviousPopUp();
    StartSteps({
        [this] {
            // Tested before SpriteProvider is required, so a menu without atlases can start
            // without a provider.
            if (!LoadAtlas.empty())
                platform::Require(SpriteProvider::Instance())->LoadAtlasList(LoadAtlas);
        },
        [] {
            platform::Require(platform::Require(VortaGameManager::Instance())->PopUpManager())
                ->ClearCache();
        },
    });
    // Asked for after the pop-up cache is cleared, so that assets held by that cache alone can go
    // too.
    platform::Resources::UnloadUnusedAssets();
}

void VortaMenuGameMode::PlayMenuMusic() {
    VortaGameManager* game = VortaGameManager::Instance();
    // A dynamic_cast of null gives null, so a missing game manager, a missing sound manager and
    // one of another type all end in the same quiet return below.
    auto* sounds = game ? dynamic_cast<VortaSoundManager*>(game->SoundManager()) : nullptr;
    if (!GameModeAudioClip || !sounds) return;
    auto music = std::make_shared<SoundEffect>(GameModeAudioClip.Get());
    music->loop = true;
    // PlayMusic is given only the id, so the sound has to be registered first.
    sounds->RegisterSound(music, true);
    sounds->PlayMusic(music->id, false, kMusicFade, kMusicFade);
}

void VortaMenuGameMode::FinishGameMode() {
    GameMode::FinishGameMode();
    // Dropped after the base has finished, so the next store report looks for the windows afresh
    // instead of using those of the last stay in the menu.
    UIHUDGameplay = nullptr;
    UIHUDMainMenu = nullptr;
}

void VortaMenuGameMode::BindEvents() {
    GameMode::BindEvents();
    // Each subscription here needs its match in UnBindEvents, with the same object and method;
    // otherwise the event would go on calling a mode that has been unbound.
    ConfigManager::OnConfigLoadFinished.Subscribe(this,
                                                  &VortaMenuGameMode::HandleOnConfigLoadFinished);
    StoreManager::OnStoreLoadFinished.Subscribe(this,
                                                &VortaMenuGameMode::HandleOnStoreLoadFinished);
}

void VortaMenuGameMode::UnBindEvents() {
    // Undone in the reverse order of BindEvents, with the base last.
    StoreManager::OnStoreLoadFinished.Unsubscribe(this,
                                                  &VortaMenuGameMode::HandleOnStoreLoadFinished);
    ConfigManager::OnConfigLoadFinished.Unsubscribe(this,
                                                    &VortaMenuGameMode::HandleOnConfigLoadFinished);
    GameMode::UnBindEvents();
}

void VortaMenuGameMode::LoadControllers() {
    GameMode::LoadControllers();
    StartStep([this] {
        // A controller that is already set wins; the game manager's is only the fallback.
        if (!TapToRunController)
            TapToRunController =
                platform::Require(VortaGameManager::Instance())->TapToRunController();
    });
}

void VortaMenuGameMode::InitControllers() {
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    // The order matters. The configuration comes after the game manager, navigation, the base
    // controllers and loading, so a load report raised from inside its Init starts the coroutine
    // with those already set up. Sound follows and is optional, while the other managers are
    // required.
    StartSteps({
        [&] { game()->Init(true); },
        [&] { platform::Require(game()->NavigationManager())->Init(); },
        [this] { GameMode::InitControllers(); },
        [&] { platform::Require(game()->LoadingManager())->Init(); },
        [&] { platform::Require(game()->VortaConfigManager())->Init(false); },
        [&] {
            if (auto* sound = game()->SoundManager()) sound->Init();
        },
    });
}

// The splash's and a run's configuration and store reports reach every listener; a menu
// that is not current must leave them alone.
bool VortaMenuGameMode::IsCurrentMode() {
    VortaGameManager* game = VortaGameManager::Instance();
    return game && game->CurrentGameMode() == this;
}

// The success flag is ignored, so a failed configuration load starts the chain just as a good one
// does.
void VortaMenuGameMode::HandleOnConfigLoadFinished(bool) {
    if (IsCurrentMode()) StartRoutine(InitControllersCoroutine());
}

// Each step is followed by a wait for the end of the frame, which spreads the work over many
// frames. A manager further down may count on those above having had their Init called, so a new
// one belongs after whatever it reads.
platform::Routine VortaMenuGameMode::InitControllersCoroutine() {
    // Asked again at every step: the registry may have gone by the next frame.
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    StartStep([&] { platform::Require(game()->PopUpManager())->Init(false); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->VortaLevelManager())->Init(false); });
    co_await platform::EndOfFrame{};
    StartStep([&] {
        // Missions, items and the store may be absent and are then skipped; the other managers in
        // this chain are required.
        if (MissionManager* missions = game()->MissionManager()) missions->Init(false);
    });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->UITutorialsManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->MapManager())->Init(false); });
    co_await platform::EndOfFrame{};
    StartStep([&] {
        if (auto* items = game()->ItemsManager()) items->Init(false);
    });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->VortaCharacterManager())->Init(false); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->CharacterAvatarManager())->Init(false); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->ShiftcoreManager())->Init(false); });
    co_await platform::EndOfFrame{};
    // Comes after the character manager, because this Init ends in UpdateCharacterList, which does
    // nothing while there is no character data. Passing true reads the stored record again even if
    // the manager was initialised before.
    StartStep([&] { platform::Require(game()->VortaPlayerManager())->Init(true); });
    co_await platform::EndOfFrame{};
    // Placed after both the level manager and the player record have been initialised.
    StartStep([&] { game()->LoadLastPlayedLevel(); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->ExperienceManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->NotificationManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->DailyChallengeManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->ArchievementManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->EventsManager())->Init(true); });
    co_await platform::EndOfFrame{};
    // The raw pointer is used before the next wait, so it is not carried across a frame. The wait
    // sits inside the branch, and a menu without this controller spends no frame on it.
    if (auto* tapToRun = TapToRunController.Get()) {
        StartStep([tapToRun] { tapToRun->Init(); });
        co_await platform::EndOfFrame{};
    }
    StartStep([&] { platform::Require(game()->VortaAnalyticsManager())->Init(); });
    co_await platform::EndOfFrame{};
    // The store goes last because its finished report is what shows the menu: a report raised by
    // this Init finds every step above already done.
    StartStep([&] {
        if (StoreManager* store = game()->StoreManager()) store->Init(false);
    });
}

void VortaMenuGameMode::HandleOnStoreLoadFinished(bool) {
    if (!IsCurrentMode()) return;
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    StartStep([&] {
        if (auto* hero = platform::Require(game()->VortaPlayerManager())->PlayerController())
            hero->ChangeState(VortaPlayerStateEnum::Idle);
    });
    // Windows already in the scene are looked up before ShowMainMenu runs, which creates a menu
    // only when the reference is still empty.
    if (!UIHUDMainMenu) UIHUDMainMenu = platform::World::Current().FindObjectOfType<UIHUDMenu>();
    if (!UIHUDGameplay)
        UIHUDGameplay = platform::World::Current().FindObjectOfType<Vorta::UIHUDGameplay>();
    // With false, a store refresh leaves a menu that is already on screen as it is and does not
    // open it again.
    ShowMainMenu(false);
    if (!initialDataApplied_) {
        // Set before the call, so a store report raised while the data is being applied cannot
        // apply it a second time.
        initialDataApplied_ = true;
        StartStep([&] { game()->ApplyInitialData(this); });
    }
    platform::Resources::UnloadUnusedAssets();
    // Raised after the menu is up and the hand-over applied. It stands outside the flag, so a
    // later store report raises it again.
    RaiseOnGameModeStarted();
}

void VortaMenuGameMode::ShowMainMenu(bool forceShow) {
    if (auto* hud = UIHUDGameplay.Get()) {
        // An active window is switched off only in the close callback. The callback uses the
        // window it is given, not the member, because the member is cleared right below.
        if (hud->gameObject()->activeSelf())
            hud->Close(false, [](UIWindowController* w) { w->gameObject()->SetActive(false); });
        else
            hud->gameObject()->SetActive(false);
        UIHUDGameplay = nullptr;
    }
    if (!UIHUDMainMenu) UIHUDMainMenu = HUDInstancer::InstantiateMainMenu();
    auto* menu = UIHUDMainMenu.Get();
    if (!menu) return;
    menu->Init(false);
    // Read before SetActive(true), which would make it true every time. A hidden menu is opened, a
    // visible one only when forceShow is set.
    const bool wasActive = menu->gameObject()->activeSelf();
    menu->gameObject()->SetActive(true);
    if (!wasActive || forceShow) menu->Open(false, nullptr);
}

void VortaMenuGameMode::HideMainMenu() {
    // The reference is kept, so the next ShowMainMenu works with the same window instead of
    // creating another.
    if (auto* menu = UIHUDMainMenu.Get()) menu->Close(false, nullptr);
}

void VortaMenuGameMode::ApplyAmbientColor() {
    const std::string& parameter = CharactersAmbientColorMaterialParameterName;
    if (!ApplyAmbientColorToCharacters || parameter.empty()) return;
    for (const platform::Ref<platform::Material>& material : CharacterMaterials)
        CharacterAmbientColor::Apply(material.Get(), parameter, CharactersAmbientColor);
}

void VortaMenuGameMode::RestorePlayerLives() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    VortaPlayerManager* players = game->VortaPlayerManager();
    if (!players || !players->Player() || players->Player()->Lives > 0.f) return;
    VortaStoreManager* store = platform::Require(game->VortaStoreManager());
    auto lives = store->GetItem(LIVES_STORE_ITEM);
    // Without the pack in the store nothing has been changed yet, so the method can simply leave.
    if (!lives) return;
    players->RestoreLives(lives->Amount);
    // Handed to the store before the pop-up is shown, so the item is in place by the time the
    // window opens.
    store->SetActualStoreItemData(lives);
    platform::Require(game->PopUpManager())
        ->Show(static_cast<int>(VortaPopUpType::ShopSuccess), false);
    OnLivesRestored.Raise();
}

}  // namespace Vorta
