/*
 * Runs the splash as a routine spread over several frames: data first, configuration a frame
 * later, then a timed wait before the scene at build index 1 is loaded. Enabling the object starts
 * it.
 */
#include "PlexaRunnerEngine/core/SplashManager.h"

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::SplashManager, "PlexaRunnerEngine.SplashManager") {
    type.Field("TimeToChangeScene", &PlexaRunnerEngine::SplashManager::TimeToChangeScene);
}

namespace PlexaRunnerEngine {
namespace {

constexpr int kNextSceneBuildIndex = 1;

}  // namespace

void SplashManager::OnEnable() {
    // Bound before Init, so a derived class's handlers are in place when the routine starts.
    BindEvents();
    Init();
}

void SplashManager::Init() {
    StartRoutine(Splash());
}

// The registry is read again at every step: nothing of it is kept across frames.
platform::Routine SplashManager::Splash() {
    if (GameManager* registry = GameManager::Instance())
        if (auto* data = registry->DataManager()) data->Init(true);
    co_await platform::NextFrame{};
    if (GameManager* registry = GameManager::Instance())
        if (auto* config = registry->ConfigManager()) config->Init(false);
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    // TimeToChangeScene counts from here, after the three frame waits, so the scene changes
    // slightly later than that time after enabling.
    co_await platform::WaitForSeconds{TimeToChangeScene};
    platform::SceneManager::LoadScene(kNextSceneBuildIndex);
}

}  // namespace PlexaRunnerEngine
