/*
 * Loads story clips by path, remembers them for later unloading and plays them through the game
 * manager's sound manager. Each play call first goes through the matching load call, which records
 * the clip under its full path, music in one map and effects in a map per category. The unload
 * methods walk those maps, release the clips and drop the entries, so a clip that was never
 * recorded is not released here.
 */
#include "game/progression/StorySoundController.h"

#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/services/VortaSoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StorySoundController, "Vorta.StorySoundController") {
    type.Field("SoundFXBasePath", &Vorta::StorySoundController::SoundFXBasePath);
    type.Field("MusicBasePath", &Vorta::StorySoundController::MusicBasePath);
}

namespace Vorta {

namespace {

constexpr const char* kSoundManagerObject = "SoundManager";
constexpr const char* kDefaultCategory = "default";

// Looked up at each play instead of being stored, so playing does not depend on Init; without a
// game manager nothing is played.
PlexaRunnerEngine::SoundManager* ScenesSoundManager() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    return game ? game->SoundManager() : nullptr;
}

// The map itself is left untouched, so callers must drop its entries afterwards or they would keep
// references to unloaded clips.
void UnloadClips(const StorySoundController::ClipsByPath& clips) {
    for (const auto& [path, clip] : clips)
        if (clip) platform::Resources::UnloadAsset(clip.Get());
}

}  // namespace

void StorySoundController::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    // Init only forgets the recorded clips and does not unload them; UnloadAll has to run first if
    // they are to be released.
    MusicCache.clear();
    SoundCache.clear();
    platform::GameObject* holder = platform::GameObject::Find(kSoundManagerObject);
    vortaSoundManager = holder ? holder->GetComponent<VortaSoundManager>() : nullptr;
    if (auto* sounds = vortaSoundManager.Get()) sounds->CheckSoundsSetting();
}

platform::AudioClip* StorySoundController::LoadMusic(const std::string& musicPath) {
    if (musicPath.empty()) return nullptr;
    const std::string path = MusicBasePath + musicPath;
    auto* clip = platform::Resources::Load<platform::AudioClip>(path);
    // The map serves unloading, not lookup: every call asks Resources again, and a repeated path
    // just overwrites its own entry.
    if (clip) MusicCache[path] = clip;
    return clip;
}

platform::AudioClip* StorySoundController::LoadSound(const std::string& soundPath,
                                                     const std::string& category) {
    if (soundPath.empty()) return nullptr;
    const std::string path = SoundFXBasePath + soundPath;
    auto* clip = platform::Resources::Load<platform::AudioClip>(path);
    ClipsByPath& clips = SoundCache[category.empty() ? kDefaultCategory : category];
    if (clip) clips[path] = clip;
    return clip;
}

void StorySoundController::PlayMusic(const std::string& musicId) {
    platform::AudioClip* clip = LoadMusic(musicId);
    PlexaRunnerEngine::SoundManager* sounds = ScenesSoundManager();
    if (!clip || !sounds) return;
    // PlayMusic takes no clip, so SceneMusic has to be set before the call.
    sounds->SceneMusic = clip;
    sounds->PlayMusic();
}

void StorySoundController::PlaySound(const std::string& soundId, const std::string& category) {
    platform::AudioClip* clip = LoadSound(soundId, category);
    if (PlexaRunnerEngine::SoundManager* sounds = ScenesSoundManager()) sounds->PlaySound(clip);
}

void StorySoundController::PlayLocalizedSound(const std::string& localizedSoundId,
                                              const std::string& category) {
    PlaySound(localizedSoundId, category);
}

void StorySoundController::UnloadAll() {
    UnloadMusics();
    UnloadAllSounds();
}

void StorySoundController::UnloadMusics() {
    UnloadClips(MusicCache);
    MusicCache.clear();
}

void StorySoundController::UnloadAllSounds() {
    // The names are copied first because UnloadCategorySounds erases from SoundCache, which would
    // invalidate an iterator still walking it.
    std::vector<std::string> categories;
    for (const auto& [category, clips] : SoundCache) categories.push_back(category);
    for (const auto& category : categories) UnloadCategorySounds(category);
}

// Effects loaded without a category are found under "default", not under an empty id. An unknown
// category is ignored.
void StorySoundController::UnloadCategorySounds(const std::string& categoryId) {
    auto found = SoundCache.find(categoryId);
    if (found == SoundCache.end()) return;
    UnloadClips(found->second);
    SoundCache.erase(found);
}

}  // namespace Vorta
