/*
 * Runs the game's flow above the framework's manager: it answers application pauses, switches
 * modes, restarts scenes, respawns the hero and records finished levels, and it hands out the
 * other managers. A scene switch goes through the loading manager with a mode, a section, a pop-up
 * and a level; start data stored by ChangeGameMode is later read by ApplyInitialData once the mode
 * has started. The level in play lives in the gameplay mode's LevelIdToInit, not here. IsPaused
 * and IsGameFinished are shared by the pause and pop-up handlers, so a level's end sets the
 * finished flag before it pauses. Managers are looked up on each request and may be absent:
 * optional steps are then skipped, while required ones go through Require.
 */
#include "game/flow/VortaGameManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleConfig.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/GameState.h"
#include "game/flow/MenuSection.h"
#include "game/flow/TapToRunController.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaGameSettings.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/progression/EventsManager.h"
#include "game/progression/ExperienceManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MissionManager.h"
#include "game/progression/NotificationManager.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/progression/StoryManager.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "game/services/SkyboxProvider.h"
#include "game/services/VortaLODManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/SpecialActionsManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/Require.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/loop/Application.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::VortaGameManager, "Vorta.VortaGameManager") {
    // ContinueLevelFromCheckPoint invokes this method by its text name after a delay, so the
    // string here and the one given to Invoke have to stay the same when the method is renamed.
    type.Method("RespawnPlayer", &Vorta::VortaGameManager::RespawnPlayer);
}

namespace Vorta {

using PlexaRunnerEngine::GameMode;
using PlexaRunnerEngine::PlayerLevelData;
using PlexaRunnerEngine::UIManager;

// One event for the class, not for an instance: listeners stay subscribed when one game manager
// replaces another.
platform::Event<bool> VortaGameManager::OnGamePause;

namespace {

// A fresh search of the current world on each call, with nothing cached, so the answer follows the
// scene loaded at that moment. Keep it out of code that runs every frame.
template <class M>
M* FindInScene() {
    return platform::World::Current().FindObjectOfType<M>();
}

// The framework's mode field and the loading and pop-up calls work with plain ints, so the game's
// enum values are converted once here and compared as numbers below.
constexpr int kMenu = static_cast<int>(VortaGameModeType::Menu);
constexpr int kGameplay = static_cast<int>(VortaGameModeType::Gameplay);
constexpr int kNoSection = static_cast<int>(MenuSection::None);
constexpr int kNoPopUp = static_cast<int>(VortaPopUpType::None);
constexpr const char* kRespawnPointTag = "RespawnPoint";
// Points this far behind the hero, or farther, are never chosen.
constexpr float kMaxRespawnDistance = 500.f;
// In seconds. The respawn module is requested first and the search for its respawn point runs only
// after this wait.
constexpr float kRespawnDelay = 0.5f;
// The level a development control completes at once.
constexpr const char* kLockAllLevelsId = "LVL_0060";

// Read back from its own text, so later changes to the live record leave it as it was.
std::shared_ptr<VortaPlayerData> CopyOf(const std::shared_ptr<VortaPlayerData>& player) {
    // No record gives no copy. Otherwise a temporary record parses the text, and the cast gives
    // null if the parsed object is of another type. Only what Serialize writes reaches the copy.
    if (!player) return nullptr;
    return std::dynamic_pointer_cast<VortaPlayerData>(
        VortaPlayerData().Deserialize(player->Serialize()));
}

// A play of the level on top of its existing result, if any; without a condition list, no
// star.
std::shared_ptr<PlayerLevelData> LevelResult(const std::string& levelId,
                                             const std::shared_ptr<PlayerLevelData>& existing,
                                             float score,
                                             const std::optional<std::vector<bool>>& conditions) {
    // With an existing result played 4 times and conditions {true, false, true}, the new one has
    // TimesPlayed 5 and Stars 2. Without conditions it has three false entries and 0 stars. The
    // score is the one from this play, not the better of the two.
    auto result = std::make_shared<PlayerLevelData>();
    result->Id = existing ? existing->Id : levelId;
    result->TimesPlayed = existing ? existing->TimesPlayed + 1 : 1;
    result->Score = score;
    result->UnlockedStars = conditions.value_or(std::vector<bool>{false, false, false});
    result->Stars = conditions ? int(std::count(conditions->begin(), conditions->end(), true)) : 0;
    return result;
}

// Modules whose own respawn choice would not join the track they leave.
bool NeedsForestRespawnModule(const std::string& moduleId) {
    return moduleId == "M_Forest_Generic_0122" || moduleId == "M_Forest_Generic_0125";
}

// Reading front() of an empty vector is undefined, so a record without environments yields an
// empty name, which is passed on to the generator as it is.
std::string FirstEnvironment(const PlexaRunnerEngine::ModuleConfig& record) {
    return record.Environments.empty() ? std::string() : record.Environments.front();
}

}  // namespace

// Lets a new manager take over from the ones before it. Only the current game mode is carried
// across; the settings are loaded again instead of being copied from the old instance.
void VortaGameManager::RestoreFromPreviousInstance(VortaGameManager* successor) {
    RetirePreviousInstances(successor, [successor](GameManager& previous) {
        successor->SetCurrentGameMode(previous.CurrentGameMode());
    });
    successor->SetSettings(LoadSettingsStatic<VortaGameSettings>(true));
}

// Runs the hand-over for this instance as it wakes, so the current mode is known before Init is
// called separately.
void VortaGameManager::Awake() {
    Reload();
    RestoreFromPreviousInstance(this);
}

// The flag is not used: both forms do the full initialisation each time they are called.
void VortaGameManager::Init(bool) {
    Init();
}

void VortaGameManager::Init() {
    GameManager::Init();
    // Both flags are written directly instead of through PauseGame, so a restart begins unpaused
    // without raising OnGamePause. Listeners that need the state at the start have to read it
    // themselves.
    IsGameFinished = false;
    IsPaused = false;
    platform::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Loaded after the base initialisation, so the game's own settings type replaces whatever
    // settings that step left in place.
    SetSettings(LoadSettingsStatic<VortaGameSettings>(true));
    if (VortaLanguageManager* languages = LanguageManager()) languages->Init(true);
}

void VortaGameManager::OnApplicationQuit() {
    if (Vorta::NotificationManager* notifications = NotificationManager())
        notifications->ScheduleNotifications();
}

// Going to the background and coming back are not symmetrical: leaving always reaches the base
// class, while returning does so only when CanRestorePause allows it, so a pop-up that is still
// open keeps the game held.
void VortaGameManager::OnApplicationPause(bool paused) {
    if (!paused) {
        if (CanRestorePause()) GameManager::OnApplicationPause(false);
        return;
    }
    // The check reads IsPaused, so it has to see the run as it was before the base class handles
    // the pause. After that call a running game could already count as paused and get no pop-up.
    VortaPopUpManager* popUps = PopUpManager();
    if (popUps && CanShowPausePopUp()) popUps->Show(static_cast<int>(VortaPopUpType::Pause), false);
    GameManager::OnApplicationPause(true);
    // Scheduled here as well as on quit, because a mobile system can end an app in the background
    // without a quit call.
    if (Vorta::NotificationManager* notifications = NotificationManager())
        notifications->ScheduleNotifications();
}

bool VortaGameManager::CanShowPausePopUp() {
    GameMode* current = CurrentGameMode();
    // The cheap tests come first. A run that is already paused or finished has its own screen, so
    // a second pop-up must not cover it.
    if (!current || current->GameModeType != kGameplay || IsPaused || IsGameFinished) return false;
    PlexaRunnerEngine::PlayerManager* players = PlayerManager();
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    // Only the first active state is examined. A hero with no state, or with a null first entry,
    // is treated as not yet running, and the guard also keeps the Id read below from touching an
    // empty list.
    if (!hero || hero->ActiveStates.empty() || !hero->ActiveStates.front()) return false;
    if (hero->ActiveStates.front()->Id == VortaPlayerStateEnum::LeaveVanhaul) return false;
    Vorta::VortaPlayerManager* vortaPlayers = VortaPlayerManager();
    // A missing game player manager does not block the pop-up; only a hero it reports as dead
    // does.
    return !vortaPlayers || !vortaPlayers->IsDied();
}

// Splash and story modes refuse the resume whatever the pop-ups say. In other modes, or with no
// mode at all, an absent or uninitialised pop-up manager means nothing can be open, so the resume
// is allowed.
bool VortaGameManager::CanRestorePause() {
    if (GameMode* current = CurrentGameMode()) {
        const auto kind = static_cast<VortaGameModeType>(current->GameModeType);
        if (kind == VortaGameModeType::Splash || kind == VortaGameModeType::Story) return false;
    }
    VortaPopUpManager* popUps = PopUpManager();
    if (!popUps || !popUps->IsInitialized) return true;
    return popUps->GetPreviousPopUp() == nullptr;
}

// The event is static and can outlive this object. OnEnable and OnDisable pair this with
// UnBindEvents; without the pairing a disabled manager would still be called, or a re-enabled one
// would be subscribed again.
void VortaGameManager::BindEvents() {
    PlexaRunnerEngine::PopUpManager::OnPopUpDismissed.Subscribe(
        this, &VortaGameManager::HandleOnPopUpDismissed);
}

void VortaGameManager::UnBindEvents() {
    PlexaRunnerEngine::PopUpManager::OnPopUpDismissed.Unsubscribe(
        this, &VortaGameManager::HandleOnPopUpDismissed);
}

void VortaGameManager::HandleOnPopUpDismissed(UIManager*) {
    // A finished level stays paused while its result screens replace one another. Without this
    // test, the dismissal of one of them would set the run going again.
    if (!IsPaused || IsGameFinished) return;
    VortaPopUpManager* popUps = PopUpManager();
    // Another pop-up is still there under the dismissed one, so the pause belongs to it now and
    // ends only when that one closes too.
    if (popUps && popUps->IsInitialized && popUps->GetPreviousPopUp()) return;
    PauseGame(false);
}

void VortaGameManager::ChangeGameMode(int gameModeType,
                                      std::shared_ptr<Vorta::GameModeInitialData> initialData) {
    // Stored before the switch, so that a mode starting inside the base call already finds its
    // data. A null pointer clears what an earlier switch left. A kind other than menu or gameplay
    // passes the current mode to the base again.
    SetGameModeInitialData(std::move(initialData));
    if (gameModeType == kMenu)
        GameManager::ChangeGameMode(CurrentMenuGameMode());
    else if (gameModeType == kGameplay)
        GameManager::ChangeGameMode(CurrentGameplayGameMode());
    else
        GameManager::ChangeGameMode(CurrentGameMode());
}

void VortaGameManager::ApplyInitialData(GameMode* gameMode) {
    if (!gameMode || !gameModeInitialData_) return;
    const Vorta::GameModeInitialData& data = *gameModeInitialData_;
    // The pointers are compared, so the menu data is applied only when the mode that started is
    // the very menu found here, and not for another mode while a menu merely exists in the scene.
    if (Vorta::VortaMenuGameMode* menu = CurrentMenuGameMode(); menu && gameMode == menu) {
        // The section opens before the pop-up, so the pop-up is requested over the section it was
        // asked for. A main menu of another type skips the section but still gets the pop-up.
        if (data.SectionToOpen != kNoSection)
            if (auto* mainMenu = dynamic_cast<UIHUDMenu*>(menu->UIHUDMainMenu.Get()))
                OpenMenuSection(*mainMenu, static_cast<MenuSection>(data.SectionToOpen));
        if (data.PopUpToOpen != kNoPopUp)
            platform::Require(PopUpManager())->Show(data.PopUpToOpen, false);
    } else if (gameMode == CurrentGameplayGameMode() && !data.LevelToInit.empty()) {
        // A gameplay mode takes only the level from the data; its section and pop-up are not read
        // here. An empty level leaves the mode's own LevelIdToInit untouched.
        SetCurrentLevel(data.LevelToInit);
    }
}

// Start data that opens the store goes through its tab, with its tutorial, and only while
// the pager is closed; the map and the team open directly.
void VortaGameManager::OpenMenuSection(UIHUDMenu& mainMenu, MenuSection section) {
    UIHUDMenuController* pager = mainMenu.MenuController.Get();
    if (!pager) return;
    // Sections other than the store, map and team fall through both branches and leave the pager
    // as it is, so a new section that start data should open needs a case here.
    if (section == MenuSection::Store) {
        if (!pager->IsShowed) pager->OpenSectionStore();
    } else if (section == MenuSection::Map || section == MenuSection::Team) {
        pager->OpenSection(section);
    }
}

void VortaGameManager::PauseGame(bool pause) {
    if (IsPaused == pause) return;
    // The flag changes before the event, so listeners that read IsPaused see the new state, and a
    // listener that calls PauseGame with the same value returns at once instead of looping. The
    // framework's pause follows after all listeners have run.
    IsPaused = pause;
    OnGamePause.Raise(pause);
    GameManager::PauseGame(pause);
}

// Chooses the module in three steps: a random entry of the first module's fixed list, else the
// special forest module, else one for the module's first environment. Without a first module or
// its record nothing is built, yet the respawn is still scheduled and looks for a point already in
// the scene.
void VortaGameManager::ContinueLevelFromCheckPoint() {
    PlexaRunnerEngine::ModuleGenerator* generator = ModuleGenerator();
    PlexaRunnerEngine::Module* first = nullptr;
    if (generator && generator->ActiveModules && !generator->ActiveModules->empty())
        first = generator->ActiveModules->front().Get();
    if (first && first->Data) {
        const PlexaRunnerEngine::ModuleConfig& record = *first->Data;
        const std::vector<std::string>& fixed = record.FixedRespawnModules;
        if (!fixed.empty()) {
            // A blank entry in the list is not an error: it means a respawn module by environment
            // for that draw, the same choice as for a module with no list.
            const std::string& pick = fixed[size_t(platform::Random::Range(0, int(fixed.size())))];
            if (!pick.empty())
                generator->GenerateRespawnModuleById(pick);
            else
                generator->GenerateRespawnModule(FirstEnvironment(record));
        } else if (NeedsForestRespawnModule(record.Id)) {
            generator->GenerateRespawnModuleById("M_Forest_Respawn_0002");
        } else {
            generator->GenerateRespawnModule(FirstEnvironment(record));
        }
    }
    Invoke("RespawnPlayer", kRespawnDelay);
}

void VortaGameManager::RespawnPlayer() {
    RespawnPlayerToTag(kRespawnPointTag);
}

void VortaGameManager::RespawnPlayerToTag(const std::string& respawnPawnPointTag) {
    // Looked up again when the delay has passed, since the hero may be gone by then.
    VortaPlayerController* hero = VortaPlayerController::Playing();
    if (!hero) return;
    const float heroZ = hero->transform()->position().z;
    platform::GameObject* best = nullptr;
    // Starting at the limit makes it part of the same comparison: the test is strict, so a point
    // exactly 500 behind is refused, and of two equal distances the first one found stays.
    float bestDistance = kMaxRespawnDistance;
    for (platform::GameObject* point :
         platform::World::Current().FindByTag(respawnPawnPointTag, false)) {
        // Signed, not absolute: positive behind the hero, negative ahead. With the hero at z 1000
        // and points at 700, 950 and 1040, the distances are 300, 50 and -40, so the point at 1040
        // is chosen.
        const float distance = heroZ - point->transform()->position().z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    if (best) hero->RespawnPlayerAtPosition(best->transform()->position());
}

void VortaGameManager::ApplySetting() {
    auto* sounds = dynamic_cast<VortaSoundManager*>(SoundManager());
    const auto settings = Settings();
    // Both objects are needed before either volume is touched, so music and effects are set
    // together or not at all.
    if (!sounds || !settings) return;
    sounds->SetMusicVolume(settings->MusicEnabled);
    sounds->SetSFXVolume(settings->SoundEnabled);
}

bool VortaGameManager::IsGameplayGameMode() {
    GameMode* current = CurrentGameMode();
    return current && current->GameModeType == kGameplay;
}

void VortaGameManager::TapToRun(std::shared_ptr<Vorta::GameModeInitialData> initialData) {
    if (Vorta::TapToRunController* controller = TapToRunController())
        controller->TapToRun(std::move(initialData));
}

void VortaGameManager::StartLevel(const std::string& levelId) {
    if (auto* gameplay = CurrentGameplayGameMode()) gameplay->StartLevel(levelId);
}

void VortaGameManager::StartCurrentLevel() {
    if (auto* gameplay = CurrentGameplayGameMode()) gameplay->StartCurrentLevel();
}

bool VortaGameManager::TapToRunEnabled() {
    // Looks at the current mode alone, without the scene search of CurrentGameplayGameMode, so a
    // gameplay mode waiting in the scene behind the menu does not count as enabled.
    auto* gameplay = dynamic_cast<Vorta::VortaGameplayGameMode*>(CurrentGameMode());
    return gameplay && gameplay->TapToRunEnabled;
}

void VortaGameManager::SetTapToRunEnabled(bool enabled) {
    if (auto* gameplay = dynamic_cast<Vorta::VortaGameplayGameMode*>(CurrentGameMode()))
        gameplay->TapToRunEnabled = enabled;
}

void VortaGameManager::SetCurrentLevel(const std::string& levelId) {
    // Only notes the level for the gameplay mode; starting it is a separate call. The mode may
    // have been found in the scene without being current, so a level can be set ahead of the
    // switch.
    if (auto* gameplay = CurrentGameplayGameMode()) gameplay->LevelIdToInit = levelId;
}

std::string VortaGameManager::GetCurrentLevelId() {
    auto* gameplay = CurrentGameplayGameMode();
    return gameplay ? gameplay->LevelIdToInit : std::string();
}

void VortaGameManager::RestartGame() {
    RestartGameWithParameters(kNoSection, kNoPopUp);
}

void VortaGameManager::RestartGameWithParameters(int sectionToOpen, int popUpToOpen) {
    // Required rather than skipped: without the loading manager there is no way out of the run.
    // The menu needs no level, so an empty one is passed.
    platform::Require(LoadingManager())->ReloadScene(kMenu, sectionToOpen, popUpToOpen, {});
}

void VortaGameManager::RestartLevel() {
    // The id is read out before the reload, while the gameplay mode that holds it is still there,
    // and travels with the request.
    RestartLevelWithParameters(kNoSection, kNoPopUp, GetCurrentLevelId());
}

void VortaGameManager::RestartLevelWithParameters(int sectionToOpen, int popUpToOpen,
                                                  std::string levelIdToInit) {
    platform::Require(LoadingManager())
        ->ReloadScene(kGameplay, sectionToOpen, popUpToOpen, std::move(levelIdToInit));
}

void VortaGameManager::QuitLevel() {
    RestartGameWithParameters(kNoSection, kNoPopUp);
}

void VortaGameManager::QuitLevelAndGoToMap() {
    RestartGameWithParameters(static_cast<int>(MenuSection::Map), kNoPopUp);
}

void VortaGameManager::GoToNextLevel() {
    // Chosen from the player's last played level, whereas GoToNextLevelDetails counts on from the
    // level set in the gameplay mode. The two can differ when those levels do.
    RestartLevelWithParameters(kNoSection, kNoPopUp, GetNextLevelIdToPlay());
}

void VortaGameManager::GoToLevel(const std::string& levelId) {
    RestartLevelWithParameters(kNoSection, kNoPopUp, levelId);
}

void VortaGameManager::GoToNextLevelDetails() {
    if (!CurrentGameplayGameMode()) return;
    // Moves the mode's level forward without reloading, so GetCurrentLevelId and RestartLevel
    // refer to the next level from here on, and a second call counts on from there.
    SetCurrentLevel(platform::Require(VortaLevelManager())->GetNextLevelIdTo(GetCurrentLevelId()));
    ShowPopUpDismissingPrevious(static_cast<int>(VortaPopUpType::LevelInfo));
}

void VortaGameManager::LevelCompleted(const std::optional<std::vector<bool>>&) {
    // The run's HUD is closed first, so it is not left under the result screen. A scene without
    // one goes straight on.
    if (auto* hud = FindInScene<UIHUDGameplay>()) hud->Close(false, nullptr);
    // Has to come before the pause and the pop-up. Both can lead to dismissed pop-ups, and
    // HandleOnPopUpDismissed would resume the run if it did not find this flag set.
    IsGameFinished = true;
    PauseGame(true);
    PlexaRunnerEngine::ScoreManager* score = ScoreManager();
    // The coins are paid here, once per call, apart from the level result. Calling this method
    // twice for one run would add them twice.
    if (score) platform::Require(VortaPlayerManager())->AddCoins(score->Coins());
    ShowPopUpDismissingPrevious(static_cast<int>(VortaPopUpType::LevelCompleted));
}

void VortaGameManager::AddCompletedLevel(
    const std::optional<std::vector<bool>>& completedWinConditions) {
    Vorta::VortaPlayerManager* players = platform::Require(VortaPlayerManager());
    auto* gameplay = CurrentGameplayGameMode();
    const std::shared_ptr<GameState> state = gameplay ? gameplay->CurrentGameState : nullptr;
    // Taken before AddCompleteLevel changes the record. A plain pointer would show the new values
    // too, and a comparison of before and after would find no difference.
    if (state) state->PreviousPlayerData = CopyOf(players->VortaPlayer());
    const std::string levelId = gameplay ? gameplay->LevelIdToInit : std::string();
    PlexaRunnerEngine::ScoreManager* score = ScoreManager();
    // Builds on the stored result of the same level, so the play count goes on from it. Without a
    // score manager the play is recorded with a score of 0.
    players->AddCompleteLevel(LevelResult(levelId, players->GetLevelPlayerData(levelId),
                                          score ? score->Score() : 0.f, completedWinConditions));
    if (state) state->CurrentPlayerData = players->VortaPlayer();
}

void VortaGameManager::GoToExperienceScreen() {
    ShowPopUpDismissingPrevious(static_cast<int>(VortaPopUpType::LevelCompleteExperience));
}

void VortaGameManager::GoToDailyChallenge() {
    ShowPopUpDismissingPrevious(static_cast<int>(VortaPopUpType::DailyChallenge));
}

void VortaGameManager::GoToChestRewardScreen() {
    ShowPopUpDismissingPrevious(static_cast<int>(VortaPopUpType::Reward));
}

// A last played level without a result is offered again; with one, the level after it is offered
// if it is open. If A is done and B follows, the answer is B while B is unlocked, else the last
// unlocked level. At the end of the list there is no B, so A itself is tested and, being open, is
// returned for another play.
std::string VortaGameManager::GetNextLevelIdToPlay() {
    Vorta::VortaLevelManager* levels = platform::Require(VortaLevelManager());
    Vorta::VortaPlayerManager* players = platform::Require(VortaPlayerManager());
    const std::string lastPlayed = players->GetLastPlayedLevel();
    auto level = levels->GetLevel(lastPlayed);
    // An unknown last played level, as for a new player, starts from the first one.
    if (!level) level = levels->GetFirstLevel();
    if (!level) {
        PlexaRunnerEngine::Debug::Log("[VortaGameManager] There is no levels");
        return {};
    }
    if (!players->GetLevelPlayerData(level->Id)) return level->Id;
    auto next = levels->GetNextLevelTo(level->Id);
    // The replacement may be null as well, and the return below then falls back to the level just
    // examined, so an id is returned whenever a level exists.
    if (levels->IsLevelLocked(next ? next->Id : level->Id)) next = levels->GetLastUnlockedLevel();
    return next ? next->Id : level->Id;
}

void VortaGameManager::LoadLastPlayedLevel() {
    Vorta::VortaPlayerManager* players = platform::Require(VortaPlayerManager());
    // A stored choice is kept; this only fills the gap when there is none.
    if (!players->GetLastPlayedLevel().empty()) return;
    std::string levelId = players->MaxLevelUnlocked().value_or("");
    Vorta::VortaLevelManager* levels = platform::Require(VortaLevelManager());
    // The highest level on record can still be locked, and then the last open one takes its place.
    // If there is no open level either, the first id is stored unchanged.
    if (levels->IsLevelLocked(levelId))
        if (auto last = levels->GetLastUnlockedLevel()) levelId = last->Id;
    players->SetLastPlayedLevel(levelId);
}

void VortaGameManager::OnLockAllLevels() {
    auto result = std::make_shared<PlayerLevelData>();
    result->Id = kLockAllLevelsId;
    result->Stars = 3;
    result->UnlockedStars = {true};
    if (!platform::Require(VortaLevelManager())->IsLevelLocked(kLockAllLevelsId))
        platform::Require(VortaPlayerManager())->AddCompleteLevel(result);
}

int VortaGameManager::GetLastUnlockedLevel() {
    // With no results yet the answer is 1 and the level manager is not asked.
    if (platform::Require(VortaPlayerManager())->GetPlayerLevels().empty()) return 1;
    return platform::Require(VortaLevelManager())->GetMaxLevelUnlocked();
}

void VortaGameManager::ShowPopUpDismissingPrevious(int popUpId) {
    // The true closes the pop-up before it, so result screens replace each other instead of piling
    // up; the pause pop-up passes false.
    platform::Require(PopUpManager())->Show(popUpId, true);
}

PlexaRunnerEngine::ConfigManager* VortaGameManager::GetConfigManagerInstance() {
    return VortaConfigManager();
}

PlexaRunnerEngine::PlayerManager* VortaGameManager::GetPlayerManagerInstance() {
    // Taken from the singleton and not from VortaPlayerManager(), which casts the base's
    // PlayerManager() and could lead back into this override.
    return Vorta::VortaPlayerManager::Instance();
}

PlexaRunnerEngine::CharacterManager* VortaGameManager::GetCharacterManagerInstance() {
    return Vorta::VortaCharacterManager::Instance();
}

PlexaRunnerEngine::SoundManager* VortaGameManager::GetSoundManagerInstance() {
    return FindInScene<VortaSoundManager>();
}

PlexaRunnerEngine::StoreManager* VortaGameManager::GetStoreManagerInstance() {
    return VortaStoreManager();
}

PlexaRunnerEngine::ScoreManager* VortaGameManager::GetScoreManagerInstance() {
    // The mode's own manager comes first, so score and coins are read from the one the run uses
    // even if the scene holds another.
    if (auto* gameplay = CurrentGameplayGameMode(); gameplay && gameplay->ScoreManager)
        return gameplay->ScoreManager.Get();
    return VortaScoreManager();
}

PlexaRunnerEngine::RunnerLODManager* VortaGameManager::GetLODManagerInstance() {
    return Vorta::VortaLODManager::Instance();
}

Vorta::VortaMenuGameMode* VortaGameManager::CurrentMenuGameMode() {
    // The cast of the current mode avoids a search in the usual case. The search is what lets
    // ChangeGameMode find a mode that is in the scene but not yet current.
    if (auto* menu = dynamic_cast<Vorta::VortaMenuGameMode*>(CurrentGameMode())) return menu;
    return FindInScene<Vorta::VortaMenuGameMode>();
}

Vorta::VortaGameplayGameMode* VortaGameManager::CurrentGameplayGameMode() {
    if (auto* run = dynamic_cast<Vorta::VortaGameplayGameMode*>(CurrentGameMode())) return run;
    return FindInScene<Vorta::VortaGameplayGameMode>();
}

// Accessors here often share the name of the class they return. Inside this class the bare name
// means the accessor, so the class has to be written with Vorta:: in front.
Vorta::VortaScoreManager* VortaGameManager::VortaScoreManager() {
    return FindInScene<Vorta::VortaScoreManager>();
}
Vorta::TransformationManager* VortaGameManager::TransformationManager() {
    // Belongs to the hero, so it changes with him and should be asked for again after a respawn or
    // reload.
    VortaPlayerController* hero = VortaPlayerController::Playing();
    return hero ? hero->TransformationManager.Get() : nullptr;
}
Vorta::SpecialActionsManager* VortaGameManager::SpecialActionsManager() {
    return FindInScene<Vorta::SpecialActionsManager>();
}
Vorta::VortaStoreManager* VortaGameManager::VortaStoreManager() {
    return Vorta::VortaStoreManager::Instance();
}
Vorta::StoryManager* VortaGameManager::StoryManager() {
    return FindInScene<Vorta::StoryManager>();
}
Vorta::MapManager* VortaGameManager::MapManager() {
    return Vorta::MapManager::Instance();
}
Vorta::CharacterAvatarManager* VortaGameManager::CharacterAvatarManager() {
    return Vorta::CharacterAvatarManager::Instance();
}
Vorta::VortaLoadingManager* VortaGameManager::LoadingManager() {
    return Vorta::VortaLoadingManager::Instance();
}
Vorta::ShiftcoreManager* VortaGameManager::ShiftcoreManager() {
    return Vorta::ShiftcoreManager::Instance();
}
Vorta::SkyboxProvider* VortaGameManager::SkyboxProvider() {
    return Vorta::SkyboxProvider::Instance();
}
Vorta::ExperienceManager* VortaGameManager::ExperienceManager() {
    return Vorta::ExperienceManager::Instance();
}
Vorta::VortaPopUpManager* VortaGameManager::PopUpManager() {
    return Vorta::VortaPopUpManager::Instance();
}
Vorta::VortaLevelManager* VortaGameManager::VortaLevelManager() {
    return Vorta::VortaLevelManager::Instance();
}
Vorta::NotificationManager* VortaGameManager::NotificationManager() {
    return Vorta::NotificationManager::Instance();
}
Vorta::TapToRunController* VortaGameManager::TapToRunController() {
    return FindInScene<Vorta::TapToRunController>();
}
Vorta::ChestManager* VortaGameManager::ChestManager() {
    return Vorta::ChestManager::Instance();
}
Vorta::DailyChallengeManager* VortaGameManager::DailyChallengeManager() {
    return Vorta::DailyChallengeManager::Instance();
}
Vorta::UITutorialManager* VortaGameManager::UITutorialsManager() {
    return Vorta::UITutorialManager::Instance();
}
Vorta::VortaAnalyticsManager* VortaGameManager::VortaAnalyticsManager() {
    return Vorta::VortaAnalyticsManager::Instance();
}
Vorta::MissionManager* VortaGameManager::MissionManager() {
    return FindInScene<Vorta::MissionManager>();
}
Vorta::VortaLanguageManager* VortaGameManager::LanguageManager() {
    return Vorta::VortaLanguageManager::Instance();
}
Vorta::VortaConfigManager* VortaGameManager::VortaConfigManager() {
    return Vorta::VortaConfigManager::Instance();
}
Vorta::UINavigationManager* VortaGameManager::NavigationManager() {
    return Vorta::UINavigationManager::Instance();
}
Vorta::ArchievementsManager* VortaGameManager::ArchievementManager() {
    return Vorta::ArchievementsManager::Instance();
}
Vorta::EventsManager* VortaGameManager::EventsManager() {
    return Vorta::EventsManager::Instance();
}
Vorta::VortaPlayerManager* VortaGameManager::VortaPlayerManager() {
    // Null when the framework holds a player manager of another type, so callers either test the
    // result or pass it through Require.
    return dynamic_cast<Vorta::VortaPlayerManager*>(PlayerManager());
}
Vorta::VortaCharacterManager* VortaGameManager::VortaCharacterManager() {
    return dynamic_cast<Vorta::VortaCharacterManager*>(CharacterManager());
}

}  // namespace Vorta
