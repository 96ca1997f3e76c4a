/*
 * Takes a run from the player's request to a moving hero in three steps joined by two static
 * engine events. TapToRun asks the game manager for the gameplay mode, the start of that mode
 * starts the level, and the end of the level's initialisation starts the hero and opens the
 * camper. TapToRunEnabled is the state these steps share: the request lowers it and the end of
 * StartRunning raises it again. The events are heard only between OnEnable and OnDisable, so the
 * component has to stay enabled for a request to reach the run.
 */
#include "game/flow/TapToRunController.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "game/aliens/TransformationManager.h"
#include "game/enemies/Vanhaul.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/AlphaCameraFollowTest.h"
#include "game/track/SpecialActions.h"
#include "game/track/SpecialActionsManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::TapToRunController, "Vorta.TapToRunController") {
    type.Field("PlayerController", &Vorta::TapToRunController::PlayerController);
    type.Field("Vanhaul", &Vorta::TapToRunController::Vanhaul);
}

namespace Vorta {

using PlexaRunnerEngine::GameMode;
using PlexaRunnerEngine::ModuleGenerator;

// Only the first initialisation arms the guard: the gameplay mode's start initialises the
// controller again inside the tap that started it, and a second tap must not start a run.
void TapToRunController::Init() {
    if (!IsInitialized) TapToRunEnabled = true;
    IsInitialized = true;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // Fetched anew by every Init, so a repeated Init follows the player manager's current
    // controller, while a Vanhaul that is already set is kept.
    PlayerController = platform::Require(game->VortaPlayerManager())->PlayerController();
    if (!Vanhaul) Vanhaul = platform::World::Current().FindObjectOfType<Vorta::Vanhaul>();
}

void TapToRunController::BindEvents() {
    GameMode::OnGameModeStarted.Subscribe(this, &TapToRunController::HandleOnGameModeStarted);
    ModuleGenerator::OnLevelInitFinished.Subscribe(this,
                                                   &TapToRunController::HandleOnLevelInitFinished);
}

void TapToRunController::UnBindEvents() {
    GameMode::OnGameModeStarted.Unsubscribe(this, &TapToRunController::HandleOnGameModeStarted);
    ModuleGenerator::OnLevelInitFinished.Unsubscribe(
        this, &TapToRunController::HandleOnLevelInitFinished);
}

void TapToRunController::TapToRun(std::shared_ptr<GameModeInitialData> initialData) {
    // Lets the first request work without an earlier Init, which also raises the flag tested next.
    if (!IsInitialized) Init();
    if (!TapToRunEnabled) return;
    // Lowered before the mode change because that change can come back into Init; with
    // IsInitialized already set, Init then leaves the flag down.
    TapToRunEnabled = false;
    platform::Require(VortaGameManager::Instance())
        ->ChangeGameMode(static_cast<int>(VortaGameModeType::Gameplay), std::move(initialData));
}

void TapToRunController::HandleOnGameModeStarted(GameMode* mode) {
    // The event is raised for other modes too; only the gameplay mode may start a level.
    if (!mode || mode->GameModeType != static_cast<int>(VortaGameModeType::Gameplay)) return;
    // The hero is optional here: without one the level still starts, and StartRunning logs the
    // problem later.
    if (auto* hero = PlayerController.Get()) hero->ChangeState(VortaPlayerStateEnum::LeaveVanhaul);
    platform::Require(VortaGameManager::Instance())->StartCurrentLevel();
}

void TapToRunController::HandleOnLevelInitFinished(std::shared_ptr<PlexaRunnerEngine::LevelData>) {
    // Runs before the Vanhaul check, so a scene without the camper still gets its run.
    StartRunning();
    if (!Vanhaul) return;
    Vanhaul->OpenDoor();
    Vanhaul->AutoDestroy();
}

// Every run starts in the human form, with the device charging from empty.
void TapToRunController::StartRunning() {
    // The cast gives null both for a missing controller and for one of another type, so both end
    // in the log below.
    auto* hero = dynamic_cast<VortaPlayerController*>(PlayerController.Get());
    if (TransformationManager* device = hero ? hero->TransformationManager.Get() : nullptr) {
        // Returns without waiting for the camera; the routine holds its own delay while the hero
        // is set up here.
        StartRoutine(CameraFollowCoroutine());
        device->Init(true);
        // The effect is switched off only around the return to the main character, so that this
        // reset does not show it and later changes still can.
        hero->ShowInvulnerableEffect = false;
        hero->BackToMainCharacter(hero->CurrentCharacter.Get());
        hero->ShowInvulnerableEffect = true;
        hero->ChangeState(VortaPlayerStateEnum::Run);
        // A level without a special start, or a run without its managers, just runs.
        VortaGameManager* game = VortaGameManager::Instance();
        // Each lookup yields null when the one before it did, so the single test of the action
        // covers a missing manager, mode or level entry.
        auto* run = game ? game->CurrentGameplayGameMode() : nullptr;
        SpecialActionsManager* actions = run ? SpecialActionsManager::Instance() : nullptr;
        SpecialActions* action =
            actions ? actions->GetSpecialInitActionByLevel(run->LevelIdToInit) : nullptr;
        if (action && action->IsActive) action->StartLevelAction();
    } else {
        PlexaRunnerEngine::Debug::Log(
            "[VortaTapToRunController] PlayerController is null or there is no "
            "TransformationManager inside PlayerController");
    }
    // Outside the branch on purpose: a start that found no device also accepts the next request.
    TapToRunEnabled = true;
}

platform::Routine TapToRunController::CameraFollowCoroutine() {
    platform::Ref<AlphaCameraFollowTest> camera =
        platform::World::Current().FindObjectOfType<AlphaCameraFollowTest>();
    if (!camera) co_return;
    co_await platform::WaitForSeconds{camera->Delay};
    // Without a registry nothing holds the game paused.
    auto paused = [] {
        // Looked up again at every poll, so no pointer to the manager is held across the frames of
        // the wait.
        VortaGameManager* game = VortaGameManager::Instance();
        return game && game->IsPaused;
    };
    while (paused()) co_await platform::EndOfFrame{};
    // Tested a second time because the camera may have gone away during the delay or the pause.
    if (camera) camera->StartRunProcess(true);
}

}  // namespace Vorta
