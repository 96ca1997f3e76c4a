/*
 * Turns level ids into numbers and back, and builds the rules for order and locking on those
 * numbers. The configured top level, when usable, bounds the next level and the lock; otherwise
 * the catalogue limits the search. Progress comes from the player's stored results, read anew on
 * each query. The class also starts a level's music through the game's sound manager.
 */
#include "game/track/VortaLevelManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/VortaConfigManager.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/VortaLevelListData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::VortaLevelManager, "Vorta.VortaLevelManager") {}

namespace Vorta {

using PlexaRunnerEngine::GameManager;
using PlexaRunnerEngine::LevelData;

VortaLevelManager* VortaLevelManager::Instance() {
    return TakeOver<VortaLevelManager>();
}

// The new manager takes over the previous one's catalogue and counts as initialized only if there
// was one to take.
void VortaLevelManager::RestoreFromPreviousInstance(VortaLevelManager* manager) {
    RetirePreviousInstances(manager, [manager](PlexaRunnerEngine::LevelManager& previous) {
        manager->SetLevelList(previous.LevelList());
        manager->IsInitialized = previous.LevelList() != nullptr;
    });
}

std::shared_ptr<PlexaRunnerEngine::LevelListData> VortaLevelManager::CreateLevelListDataInstance()
    const {
    return std::make_shared<VortaLevelListData>();
}

// "LVL_0012" gives 12. An id without the prefix gives 0 silently, while one with the prefix but no
// readable number also logs an error.
int VortaLevelManager::GetLevelIdNumber(const std::string& levelId) const {
    if (levelId.rfind(LEVEL_NAME_PREFIX, 0) != 0) return 0;
    std::string rest = levelId;
    // Removes repeated prefixes as well, so "LVL_LVL_0007" still gives 7; each pass shortens the
    // text, so the loop ends.
    for (size_t at = rest.find(LEVEL_NAME_PREFIX); at != std::string::npos;
         at = rest.find(LEVEL_NAME_PREFIX))
        rest.erase(at, LEVEL_NAME_PREFIX.size());
    if (auto number = PlexaRunnerEngine::JsonUtils::ParseInt(rest)) return *number;
    PlexaRunnerEngine::Debug::LogError("[VortaLevelManager] Level Id format is not correct: " +
                                       levelId);
    return 0;
}

int VortaLevelManager::GetNextLevelIdNumber(const std::string& levelId) const {
    return GetLevelIdNumber(levelId) + 1;
}

// The number is padded with zeros, so 7 becomes "LVL_0007", the form that GetLevelIdNumber reads
// back.
std::string VortaLevelManager::GetLevelIdFromNumber(int number) const {
    return platform::TextFormat::Format(LEVEL_NAME_FORMAT, number);
}

std::optional<int> VortaLevelManager::TopLevelNumber() const {
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (!config || !config->AppConfig || !config->AppConfig->TopLevel()) return std::nullopt;
    const int top = GetLevelIdNumber(*config->AppConfig->TopLevel());
    // A top id that yields 0 counts as no top at all; otherwise a bad setting would lock every
    // numbered level.
    if (top <= 0) return std::nullopt;
    return top;
}

int VortaLevelManager::HighestCatalogueLevel() const {
    int highest = 0;
    if (LevelList())
        for (const auto& [id, level] : LevelList()->Levels)
            highest = std::max(highest, GetLevelIdNumber(id));
    return highest;
}

std::string VortaLevelManager::GetNextLevelIdTo(const std::string& levelId) const {
    if (levelId.empty()) return {};
    const int next = GetNextLevelIdNumber(levelId);
    const std::string nextId = GetLevelIdFromNumber(next);
    // With a top of 20, level 19 leads to "LVL_0020" and level 20 to an empty id. The catalogue is
    // not consulted here, so GetNextLevelTo can still end in a null level.
    if (auto top = TopLevelNumber()) return *top >= next ? nextId : std::string();
    // Without a top the catalogue is the limit.
    return GetLevel(nextId) ? nextId : std::string();
}

std::shared_ptr<LevelData> VortaLevelManager::GetNextLevelTo(const std::string& levelId) const {
    const std::string next = GetNextLevelIdTo(levelId);
    return next.empty() ? nullptr : GetLevel(next);
}

std::string VortaLevelManager::GetFirstLevelId() const {
    return GetLevelIdFromNumber(1);
}

std::shared_ptr<LevelData> VortaLevelManager::GetFirstLevel() const {
    return GetLevel(GetFirstLevelId());
}

// Gaps do not matter: results for levels 1 and 5 give 6. Without results or a player manager it is
// 1, which keeps the first level open.
int VortaLevelManager::GetMaxLevelUnlocked() const {
    int highest = 0;
    GameManager* game = GameManager::Instance();
    if (PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr)
        for (const auto& result : players->GetPlayerLevels())
            if (result) highest = std::max(highest, GetLevelIdNumber(result->Id));
    return highest + 1;
}

bool VortaLevelManager::IsLevelLocked(const std::string& levelId) const {
    if (levelId.empty()) return true;
    const int number = GetLevelIdNumber(levelId);
    // Without a top the level's own number stands in, so the second test below can never lock it.
    const int top = TopLevelNumber().value_or(number);
    return GetMaxLevelUnlocked() < number || top < number;
}

// Walks down from the top and stops at the first open number: with a top of 10 and levels open up
// to 4, it passes 10 to 5 and looks up "LVL_0004". If the catalogue lacks that level, the search
// does not go on to lower ones.
std::shared_ptr<LevelData> VortaLevelManager::GetLastUnlockedLevel() const {
    const int from = TopLevelNumber().value_or(HighestCatalogueLevel());
    for (int number = from; number >= 1; --number) {
        const std::string id = GetLevelIdFromNumber(number);
        if (!IsLevelLocked(id)) return GetLevel(id);
    }
    return nullptr;
}

void VortaLevelManager::PlayLevelMusicByID(const std::string& levelId) const {
    auto level = GetLevel(levelId);
    if (!level || !level->Setting || level->Setting->LevelMusicID.empty()) return;
    auto* clip = platform::Resources::Load<platform::AudioClip>(std::string(DEFAULT_MUSIC_PATH) +
                                                                level->Setting->LevelMusicID);
    GameManager* game = GameManager::Instance();
    // The cast is needed because the game's own sound manager type is used for registering and
    // playing.
    auto* sounds = game ? dynamic_cast<VortaSoundManager*>(game->SoundManager()) : nullptr;
    if (!clip || !sounds) return;
    auto music = std::make_shared<SoundEffect>(clip);
    music->loop = true;
    // PlayMusic gets just the id, so the sound has to be registered first.
    sounds->RegisterSound(music, true);
    sounds->PlayMusic(music->id, false, 2.f, 2.f);
}

}  // namespace Vorta
