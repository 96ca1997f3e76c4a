/*
 * Carries a run from its start to its finish. StartGameMode initialises the managers, prepares the
 * HUD and then reports the start; StartLevel or StartCurrentLevel hands the level to the module
 * generator. LevelIdToInit links these phases: it is settled while the controllers are
 * initialised, and the skybox, the generator, the last-played record and the music then read it.
 * The two window references are filled on demand and dropped when the mode finishes. Most managers
 * are reached through the VortaGameManager registry; those under a plain null test may be absent.
 */
#include "game/flow/VortaGameplayGameMode.h"

#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "game/aliens/CharacterAmbientColor.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/enemies/Vanhaul.h"
#include "game/flow/TapToRunController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/progression/EventsManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MissionManager.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "game/services/SkyboxProvider.h"
#include "game/services/SpriteProvider.h"
#include "game/services/VortaSkybox.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/PostRunChain.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

PLATFORM_REGISTER(Vorta::VortaGameplayGameMode, "Vorta.VortaGameplayGameMode") {
    using Vorta::VortaGameplayGameMode;
    type.Field("TapToRunEnabled", &VortaGameplayGameMode::TapToRunEnabled);
    type.Field("CurrentTeamMemberSelected", &VortaGameplayGameMode::CurrentTeamMemberSelected);
    type.Field("CharacterIdSelected", &VortaGameplayGameMode::CharacterIdSelected);
    type.Field("TapToRunController", &VortaGameplayGameMode::TapToRunController);
    type.Field("UIHUDGameplay", &VortaGameplayGameMode::UIHUDGameplay);
    type.Field("UIHUDMainMenu", &VortaGameplayGameMode::UIHUDMainMenu);
    type.Field("PreloadCharactersEnabled", &VortaGameplayGameMode::PreloadCharactersEnabled);
    type.Field("LoadAtlas", &VortaGameplayGameMode::LoadAtlas);
    // The name must match the string that ShowHudGamePlay passes to Invoke.
    type.Method("ShowHud", &VortaGameplayGameMode::ShowHud);
}

namespace Vorta {

namespace {

constexpr float kShowHudDelay = 0.5f;

// Closing runs its callback before it returns, so the window is inactive afterwards.
void HideWindow(UIWindowController* window) {
    // Only an active window is asked to close; one that is already inactive skips the closing and
    // its callback.
    if (window->gameObject()->activeSelf())
        window->Close(false, [](UIWindowController* w) { w->gameObject()->SetActive(false); });
    else
        window->gameObject()->SetActive(false);
}

}  // namespace

// The unload is only requested here. Nothing waits for its result, so the framework's Init may run
// before it has finished.
void VortaGameplayGameMode::Init() {
    platform::Resources::UnloadUnusedAssets();
    GameMode::Init();
}

void VortaGameplayGameMode::StartGameMode() {
    // A chain that ended without clearing it would send this run's reward screen on down the
    // chain in place of back to its window.
    PostRunChain::ClearPreviousPopUp();
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    // These steps run ahead of InitControllers, whose ChooseLevel step keeps a level id that is
    // already set and picks the next one otherwise. Initial data applied any later would miss that
    // choice.
    StartSteps({
        [&] { platform::Require(game()->PopUpManager())->ClearCache(); },
        [&] { game()->ApplyInitialData(this); },
    });
    LoadControllers();
    InitControllers();
    InitModuleGenerator();
    // The state object is made once and used again if the mode restarts; Reset runs in both cases.
    if (!CurrentGameState) CurrentGameState = std::make_shared<GameState>();
    CurrentGameState->Reset();
    // Missions are loaded after InitControllers, which has by then initialised the mission manager
    // and loaded the last played level. The id passed on is the registry's current level, not this
    // mode's LevelIdToInit.
    StartStep([&] {
        VortaGameManager* registry = game();
        if (MissionManager* missions = registry->MissionManager())
            missions->LoadMissions(registry->GetCurrentLevelId());
    });
    // Windows already in the world are adopted before ShowGameplayHUD runs. Without this it would
    // create a second HUD beside the existing one and leave an existing menu in place.
    if (!UIHUDMainMenu) UIHUDMainMenu = platform::World::Current().FindObjectOfType<UIHUDMenu>();
    if (!UIHUDGameplay)
        UIHUDGameplay = platform::World::Current().FindObjectOfType<Vorta::UIHUDGameplay>();
    ShowGameplayHUD();
    // With an empty list the provider is not even looked up, so a mode without atlases does not
    // need one.
    StartStep([this] {
        if (!LoadAtlas.empty())
            platform::Require(SpriteProvider::Instance())->LoadAtlasList(LoadAtlas);
    });
    platform::Resources::UnloadUnusedAssets();
    // Raised last, so that listeners find the managers and the HUD prepared. VortaLoadingManager
    // waits for this report before it lets a scene switch go on.
    RaiseOnGameModeStarted();
}

// Brings the managers up in a fixed order. ChooseLevel must come before InitSkybox, which looks up
// its instance by the chosen id, and the player manager is initialised before the last played
// level is loaded. A manager tested with "if" may be missing, and its part of the step is then
// skipped.
void VortaGameplayGameMode::InitControllers() {
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    // The level-of-detail manager is initialised twice: forced first, then to start its process.
    PlexaRunnerEngine::RunnerLODManager* lod = nullptr;
    StartSteps({
        [&] { game()->Init(false); },
        [&] { platform::Require(game()->NavigationManager())->Init(); },
        [this] {
            if (auto* data = DataManager.Get()) data->Init(ForceDataManagerInit);
            if (auto* score = ScoreManager.Get()) score->Init(true);
        },
        [&] { platform::Require(game()->VortaLevelManager())->Init(false); },
        [&] {
            if (MissionManager* missions = game()->MissionManager()) missions->Init(false);
        },
        [&] {
            if (auto* modules = game()->ModulesManager()) modules->Init(false);
        },
        [this] {
            if (auto* generator = ModuleGenerator.Get()) generator->Init(true);
            if (auto* cache = InstantiateManager.Get()) cache->Init();
            if (auto* sound = SoundManager.Get()) sound->Init();
            if (auto* checker = PerformanceChecker.Get()) checker->Init();
        },
        [&] {
            // Shared with a later step through the captured reference. If the registry has no such
            // manager the pointer stays null and that later step returns at once.
            lod = game()->LODManager();
            if (lod) lod->Init(true);
        },
        [&] { platform::Require(game()->PopUpManager())->Init(true); },
        [&] { platform::Require(game()->ShiftcoreManager())->Init(false); },
        [&] { platform::Require(game()->VortaPlayerManager())->Init(true); },
        [&] { game()->LoadLastPlayedLevel(); },
        [this] {
            if (auto* tapToRun = TapToRunController.Get()) tapToRun->Init();
        },
        [&] { platform::Require(game()->CharacterAvatarManager())->Init(false); },
        [&] {
            if (auto* boosters = game()->BoosterManager()) boosters->Init(true);
        },
        [&] { platform::Require(game()->ExperienceManager())->Init(true); },
        [&] { platform::Require(game()->MapManager())->Init(true); },
        [&] {
            // The second initialisation and the start of the process wait until the player, the
            // boosters and the map have been initialised.
            if (!lod) return;
            lod->Init(false);
            lod->StartLODProcess();
        },
        [&] { platform::Require(game()->DailyChallengeManager())->Init(true); },
        [&] { platform::Require(game()->ArchievementManager())->Init(false); },
        [&] { platform::Require(game()->EventsManager())->Init(false); },
        [] {
            // With no such object in the world, the player stays where it is.
            if (auto* camper = platform::World::Current().FindObjectOfType<Vanhaul>())
                camper->RepositionPlayer();
        },
        [this] { ChooseLevel(); },
        [this] { InitSkybox(); },
        [&] { platform::Require(game()->VortaAnalyticsManager())->Init(); },
        [&] {
            // This is the registry's sound manager, while the earlier step used the mode's own
            // reference. Where both name one object, its Init runs twice.
            if (auto* sound = game()->SoundManager()) sound->Init();
        },
        [&] { platform::Require(game()->UITutorialsManager())->Init(true); },
    });
}

// The tint is optional, and each link from player manager to hero to renderer may be null, so the
// colour is applied only when both the tint and a renderer were found. The level asked about is
// the registry's current one, not LevelIdToInit.
void VortaGameplayGameMode::ApplyAmbientColor() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    const std::optional<platform::Color> tint =
        CharacterAmbientColor::ForLevel(game->GetCurrentLevelId());
    PlexaRunnerEngine::PlayerManager* players = game->PlayerManager();
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    auto* renderer = hero ? hero->GetComponentInChildren<platform::Renderer>() : nullptr;
    if (tint && renderer)
        CharacterAmbientColor::Apply(renderer->material(), CharacterAmbientColor::PROPERTY, *tint);
}

// A level handed over or set before the start is kept; a player's build has no default level.
void VortaGameplayGameMode::ChooseLevel() {
    if (LevelIdToInit.empty())
        LevelIdToInit = platform::Require(VortaGameManager::Instance())->GetNextLevelIdToPlay();
}

void VortaGameplayGameMode::InitSkybox() {
    Vorta::SkyboxProvider* skyboxes =
        platform::Require(platform::Require(VortaGameManager::Instance())->SkyboxProvider());
    skyboxes->Init(true);
    // A level for which the provider has no instance simply goes without this initialisation.
    if (VortaSkybox* skybox = skyboxes->GetSkyboxInstance(LevelIdToInit)) skybox->Init(true);
}

// Unlike the start, the finish tolerates a missing registry, so the mode can still end after the
// registry has gone. The prefabs and characters are unloaded before the base class finishes the
// mode. Dropping the window references makes a later start search for its windows again.
void VortaGameplayGameMode::FinishGameMode() {
    if (VortaGameManager* game = VortaGameManager::Instance()) {
        if (auto* modules = game->ModulesManager()) modules->UnloadAllPrefabs();
        if (auto* objects = game->ModuleObjectProvider()) objects->UnloadAllPrefabs();
        if (auto* device = game->TransformationManager()) device->UnloadAllCharacters();
    }
    GameplayGameMode::FinishGameMode();
    UIHUDGameplay = nullptr;
    UIHUDMainMenu = nullptr;
}

// The play is tracked before anything is checked, so it is reported even if StartCurrentLevel then
// finds no generator. The id is stored first because StartCurrentLevel takes its level only from
// the member.
void VortaGameplayGameMode::StartLevel(const std::string& levelId) {
    platform::Require(platform::Require(VortaGameManager::Instance())->VortaAnalyticsManager())
        ->TrackGamePlay();
    LevelIdToInit = levelId;
    StartCurrentLevel();
}

void VortaGameplayGameMode::StartCurrentLevel() {
    auto* generator = ModuleGenerator.Get();
    // Without a generator no level can begin, so the last played level is not recorded and no
    // music is started either.
    if (!generator) return;
    generator->InitLevel(LevelIdToInit);
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->VortaPlayerManager())->SetLastPlayedLevel(LevelIdToInit);
    platform::Require(game->VortaLevelManager())->PlayLevelMusicByID(LevelIdToInit);
    if (PreloadCharactersEnabled) PreloadCharacters();
}

// Without a hero there is no device to load them for.
void VortaGameplayGameMode::PreloadCharacters() {
    if (auto* device = platform::Require(VortaGameManager::Instance())->TransformationManager())
        device->CacheCharacters();
}

// Continues from the last module with whatever LevelIdToInit holds; a caller that wants another
// level must set it beforehand. Unlike StartCurrentLevel, this does not record the level, change
// the music or preload characters.
void VortaGameplayGameMode::StartNextLevel() {
    if (auto* generator = ModuleGenerator.Get()) generator->InitLevelFromLastModule(LevelIdToInit);
}

void VortaGameplayGameMode::ShowGameplayHUD() {
    if (auto* menu = UIHUDMainMenu.Get()) {
        // Hidden before it is destroyed, because the closing callback still uses the window's game
        // object.
        HideWindow(menu);
        platform::Object::Destroy(menu->gameObject());
        // Cleared so that ShowMainMenu finds no menu and creates a new one.
        UIHUDMainMenu = nullptr;
    }
    if (!UIHUDGameplay) UIHUDGameplay = HUDInstancer::InstantiateHUD();
    // If no HUD could be created, nothing is initialised here and ShowHud tries to create one
    // again.
    if (auto* hud = UIHUDGameplay.Get()) hud->Init(false);
}

void VortaGameplayGameMode::ShowHudGamePlay() {
    Invoke("ShowHud", kShowHudDelay);
}

void VortaGameplayGameMode::ShowHud() {
    if (!UIHUDGameplay) UIHUDGameplay = HUDInstancer::InstantiateHUD();
    auto* hud = UIHUDGameplay.Get();
    // An active HUD is left alone, so a repeated call does not open it twice.
    if (!hud || hud->gameObject()->activeSelf()) return;
    hud->gameObject()->SetActive(true);
    hud->Open(false, nullptr);
}

// The HUD is only hidden and its reference kept, so ShowHud can open the same window again.
// ShowGameplayHUD, in contrast, destroys the menu.
void VortaGameplayGameMode::ShowMainMenu() {
    if (auto* hud = UIHUDGameplay.Get()) HideWindow(hud);
    if (!UIHUDMainMenu) UIHUDMainMenu = HUDInstancer::InstantiateMainMenu();
    auto* menu = UIHUDMainMenu.Get();
    if (!menu) return;
    menu->Init(false);
    // Read before SetActive, after which it would be true in every case and the menu would not be
    // opened. A menu that is already showing is initialised again but not reopened.
    const bool wasActive = menu->gameObject()->activeSelf();
    menu->gameObject()->SetActive(true);
    if (!wasActive) menu->Open(false, nullptr);
}

}  // namespace Vorta
