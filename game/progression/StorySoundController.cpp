#include "game/progression/StorySoundController.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StorySoundController, "Vorta.StorySoundController") {
    type.Field("MusicBasePath", &Vorta::StorySoundController::MusicBasePath);
}

namespace Vorta {

void StorySoundController::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    MusicCache.clear();
}

platform::AudioClip* StorySoundController::LoadMusic(const std::string& musicPath) {
    if (musicPath.empty()) return nullptr;
    const std::string path = MusicBasePath + musicPath;
    auto* clip = platform::Resources::Load<platform::AudioClip>(path);
    if (clip) MusicCache[path] = clip;
    return clip;
}

void StorySoundController::PlayMusic(const std::string& musicId) {
    platform::AudioClip* clip = LoadMusic(musicId);
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::SoundManager* sounds = game ? game->SoundManager() : nullptr;
    if (!clip || !sounds) return;
    sounds->SceneMusic = clip;
    sounds->PlayMusic();
}

}  // namespace Vorta
