/*
 * Runs the start-up as a chain of events. Enabling the mode leads to Init, the end of the
 * configuration load starts a coroutine that brings the managers up a frame apart, and the store's
 * finished event then reports the mode as started. Managers are looked up through the game manager
 * at each step, so no manager pointer is held across frames.
 */
#include "game/flow/VortaSplashGameMode.h"

#include "PlexaRunnerEngine/core/StoreManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/NotificationManager.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "game/services/SpriteProvider.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"

PLATFORM_REGISTER(Vorta::VortaSplashGameMode, "Vorta.VortaSplashGameMode") {
    type.Field("RequiredAtlas", &Vorta::VortaSplashGameMode::RequiredAtlas);
    type.Field("LoadAtlas", &Vorta::VortaSplashGameMode::LoadAtlas);
}

namespace Vorta {

using PlexaRunnerEngine::StoreManager;

void VortaSplashGameMode::Awake() {
    platform::Application::SetTargetFrameRate(VortaGameManager::TARGET_FRAME_RATE);
}

void VortaSplashGameMode::OnEnable() {
    GameMode::OnEnable();
    Init();
}

void VortaSplashGameMode::Init() {
    // OnEnable calls Init each time, and this flag keeps the atlas load and the base start from
    // running again.
    if (IsInitialized) return;
    StartStep([this] { LoadRequiredAtlas(); });
    // Set ahead of the base Init, so a call back into this method from there returns at once.
    IsInitialized = true;
    GameMode::Init();
}

void VortaSplashGameMode::LoadRequiredAtlas() {
    // The sprite provider is required only when there is an atlas to load; with an empty list it
    // need not exist.
    if (!RequiredAtlas.empty())
        platform::Require(SpriteProvider::Instance())->LoadAtlasList(LoadAtlas);
}

void VortaSplashGameMode::BindEvents() {
    SplashGameMode::BindEvents();
    StoreManager::OnStoreLoadFinished.Subscribe(this,
                                                &VortaSplashGameMode::HandleOnStoreLoadFinished);
}

void VortaSplashGameMode::UnBindEvents() {
    // Undoes BindEvents in reverse: the base binds first and unbinds last. The subscription names
    // this object, so it must not outlive it.
    StoreManager::OnStoreLoadFinished.Unsubscribe(this,
                                                  &VortaSplashGameMode::HandleOnStoreLoadFinished);
    SplashGameMode::UnBindEvents();
}

void VortaSplashGameMode::InitControllers() {
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    // The steps capture the local lookup by reference, so they have to run before this method
    // returns; a step kept for a later frame would need its own copy.
    StartSteps({
        [&] { platform::Require(game()->VortaPlayerManager())->ClearLastPlayedLevel(); },
        [&] { game()->Init(true); },
        [&] { platform::Require(game()->NavigationManager())->Init(); },
        [&] { platform::Require(game()->VortaConfigManager())->Init(false); },
        [this] {
            // Optional, unlike the managers above, which go through Require.
            if (auto* data = DataManager.Get()) data->Init(ForceDataManagerInit);
        },
    });
}

void VortaSplashGameMode::HandleOnConfigLoadFinished(bool) {
    StartRoutine(InitControllersCoroutine());
}

// One manager per frame, the store last.
platform::Routine VortaSplashGameMode::InitControllersCoroutine() {
    // Asked again at every step: the registry may have gone by the next frame.
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    // This first wait lets the configuration handler return before any manager starts.
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->LoadingManager())->Init(); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->VortaLevelManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->VortaCharacterManager())->Init(true); });
    co_await platform::EndOfFrame{};
    // Comes after the level and character managers, since the player's stars and character entries
    // are worked out against their catalogues.
    StartStep([&] { platform::Require(game()->VortaPlayerManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->NotificationManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->VortaAnalyticsManager())->Init(); });
    co_await platform::EndOfFrame{};
    StartStep([&] { platform::Require(game()->PopUpManager())->Init(true); });
    co_await platform::EndOfFrame{};
    StartStep([&] {
        // The store's Init raises the finished event that ends the splash, so a manager placed
        // after it would start only once the player is already being sent on.
        if (StoreManager* store = game()->StoreManager()) store->Init(true);
    });
    co_await platform::EndOfFrame{};
}

void VortaSplashGameMode::HandleOnStoreLoadFinished(bool) {
    // This is the signal VortaSplashManager waits for before choosing the next scene.
    // FinishGameMode has an empty body in this class, so the splash itself does nothing more.
    RaiseOnGameModeStarted();
    FinishGameMode();
}

}  // namespace Vorta
