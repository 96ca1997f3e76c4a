/*
 * Loads the player's record and carries out the game's operations on it: inventory, levels, team,
 * lives, achievements, equipment and upgrade checks. Init reads the stored text and, if that gives
 * no player, backs it up and falls back to the previous preferences copy, then the packaged seed,
 * then a bare record. The operations change the record in memory and then call SavePlayer, and
 * those that announce a change to lives or levels raise their event before saving. Without a
 * player they mostly return early, and queries give an empty or default answer.
 */
#include "game/flow/VortaPlayerManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/ItemType.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Clock.h"

PLATFORM_REGISTER(Vorta::VortaPlayerManager, "Vorta.VortaPlayerManager") {}

namespace Vorta {

using PlexaRunnerEngine::DataControllerType;
using PlexaRunnerEngine::GameManager;
using PlexaRunnerEngine::PlayerAchievementData;
using PlexaRunnerEngine::PlayerCollectibleItemData;
using PlexaRunnerEngine::PlayerLevelData;

platform::Event<> VortaPlayerManager::OnTeamChanged;
platform::Event<int> VortaPlayerManager::OnLivesAdded;
platform::Event<int> VortaPlayerManager::OnLivesLost;
platform::Event<std::string> VortaPlayerManager::OnLevelCompleted;

VortaPlayerManager* VortaPlayerManager::Instance() {
    return TakeOver<VortaPlayerManager>();
}

// The callback is empty, so nothing is carried over from a retired instance here; Init fills the
// record from storage.
void VortaPlayerManager::RestoreFromPreviousInstance(VortaPlayerManager* manager) {
    RetirePreviousInstances(manager, [](PlayerManager&) {});
}

void VortaPlayerManager::Awake() {
    PlayerManager::Awake();
    RestoreFromPreviousInstance(this);
}

// Gives null both when there is no player and when the record is not the game's own type.
std::shared_ptr<VortaPlayerData> VortaPlayerManager::VortaPlayer() const {
    return std::dynamic_pointer_cast<VortaPlayerData>(Player());
}

void VortaPlayerManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    std::shared_ptr<VortaPlayerData> player = ReadPlayerRecord(StoredPlayerText());
    SetVortaPlayer(player);
    if (!player) {
        // Has to run before SavePlayer below, which writes the recovered player over the stored
        // text.
        KeepUnreadableRecord();
        SetVortaPlayer(RecoverPlayer());
        SavePlayer();
    }
    if (auto* controller = PlayerController()) controller->Init(false);
    // Set before the character list is updated, so an Init(false) that comes back from there
    // returns at once.
    IsInitialized = true;
    UpdateCharacterList();
}

// A text that parses but holds no player ({} or a "player" that is no object) would otherwise
// read as a player with nothing, and be saved over the stored one.
std::shared_ptr<VortaPlayerData> VortaPlayerManager::ReadPlayerRecord(
    const std::optional<std::string>& text) {
    if (!text) return nullptr;
    const nlohmann::json json = PlexaRunnerEngine::JsonUtils::Parse(*text);
    if (!PlexaRunnerEngine::JsonUtils::PlainRecordMap(PlexaRunnerEngine::PlayerData::TAG_THIS,
                                                      json))
        return nullptr;
    return std::dynamic_pointer_cast<VortaPlayerData>(VortaPlayerData().Deserialize(json));
}

// An empty result stands for no data manager, no player controller or one of another type. Callers
// take it to mean that there is no slot to read or back up.
std::string VortaPlayerManager::PlayerPrefName() {
    PlexaRunnerEngine::DataManager* data = DataManager();
    auto* controller = data ? dynamic_cast<PlexaRunnerEngine::PlayerDataController*>(
                                  data->GetDataController(DataControllerType::Player))
                            : nullptr;
    return controller ? controller->PlayerPrefName : std::string();
}

void VortaPlayerManager::KeepUnreadableRecord() {
    std::optional<std::string> text = StoredPlayerText();
    const std::string prefName = PlayerPrefName();
    if (!text || text->empty() || prefName.empty()) return;
    // The name is fixed, so a later unreadable record replaces an earlier backup.
    const std::string backup = prefName + std::string(BACKUP_PREF_SUFFIX);
    platform::Prefs::SetString(backup, *text);
    platform::Log::Warning(
        "[VortaPlayerManager] The stored player record does not read; kept as \"" + backup + "\"");
}

// Whichever way this ends, the previous preferences copy is the last one that may hold the
// player's progress, so this run's saves leave it alone.
std::shared_ptr<VortaPlayerData> VortaPlayerManager::RecoverPlayer() {
    platform::Prefs::HoldPreviousCopy();
    const std::string prefName = PlayerPrefName();
    if (!prefName.empty()) {
        // The previous copy goes through the same check as the stored text, so an empty object
        // there also falls through to the seed.
        if (auto player = ReadPlayerRecord(platform::Prefs::GetPreviousString(prefName))) {
            platform::Log::Warning(
                "[VortaPlayerManager] Started from the previous preferences copy's player record");
            return player;
        }
    }
    platform::Log::Warning("[VortaPlayerManager] Started again from the packaged player record");
    return StartFromSeed();
}

// A bare record would lack the inventory entries the item operations only ever increment.
std::shared_ptr<VortaPlayerData> VortaPlayerManager::StartFromSeed() {
    std::optional<std::string> seed = PlexaRunnerEngine::DataController::ReadTextAsset(
        std::string(PlexaRunnerEngine::PlayerJsonDataController::JSON_ASSET_PATH));
    // A missing seed is parsed as empty text. The bare record below is the last resort and means
    // that Init ends up with a player whatever has failed.
    if (auto player = ParseJsonData<VortaPlayerData>(seed.value_or(""), true)) return player;
    return std::make_shared<VortaPlayerData>();
}

void VortaPlayerManager::UpdateCharacterList() {
    GameManager* game = GameManager::Instance();
    auto* characters = game ? game->CharacterManager() : nullptr;
    if (!characters || !characters->CharactersData) return;
    std::vector<std::string> ids;
    // The ids are copied out first, so the calls below cannot disturb the map while it is being
    // walked. Their results are dropped; the calls are made for their side effects.
    for (const auto& entry : characters->CharactersData->Characters) ids.push_back(entry.first);
    for (const std::string& id : ids) characters->GetPlayerCharacterLevelData(id);
}

// Gives the position of the last entry with this id, or 0 when there is none. As 0 is also a real
// position, a caller must first make sure through GetItemInventory that the item is there.
int VortaPlayerManager::GetIndexOfItemInventory(const std::string& itemId) {
    const auto inventory = GetPlayerInventory();
    // The test comes before the decrement, so three entries are visited as 2, 1, 0 and an empty
    // list ends at once without the unsigned index wrapping.
    for (size_t i = inventory.size(); i-- > 0;)
        if (inventory[i] && inventory[i]->Id == itemId) return static_cast<int>(i);
    return 0;
}

std::shared_ptr<PlayerCollectibleItemData> VortaPlayerManager::GetItemInventory(
    const std::string& itemId) {
    // Searches from the end like GetIndexOfItemInventory, so with duplicate ids both settle on the
    // same entry.
    const auto inventory = GetPlayerInventory();
    for (auto it = inventory.rbegin(); it != inventory.rend(); ++it)
        if (*it && (*it)->Id == itemId) return *it;
    return nullptr;
}

void VortaPlayerManager::AddCollectibleItem(const std::string& itemId) {
    if (!Player()) return;
    if (!Player()->Inventory) Player()->Inventory.emplace();
    GameManager* game = GameManager::Instance();
    auto* items = game ? game->ItemsManager() : nullptr;
    const auto catalogue = items ? items->GetAllCollectibles() : std::nullopt;
    // Counts up only an item that is in the catalogue and already in the inventory; no entry is
    // created. The GetItemInventory test also keeps the index 0 of a missing item from being taken
    // for a match.
    for (const auto& item : catalogue.value_or(List<PlexaRunnerEngine::ItemData>{}))
        if (item->Id == itemId && GetItemInventory(itemId))
            ++(*Player()->Inventory)[GetIndexOfItemInventory(itemId)]->MaxUsages;
    SavePlayer();
}

void VortaPlayerManager::AddBooster(const std::string& boosterId) {
    if (!Player()) return;
    IncrementBooster(boosterId);
    SavePlayer();
}

void VortaPlayerManager::RemovePlayerBooster(const std::string& boosterId) {
    auto entry = GetPlayerBooster(boosterId);
    if (!entry) return;
    // Stops at zero: 1 becomes 0 and 0 stays 0. The entry itself remains in the record.
    entry->Amount = std::max(0, entry->Amount - 1);
    SavePlayer();
}

// Keeps one best result per level. More stars win, and with equal stars the higher score does:
// against a stored 2 stars and 900 points, 3 stars with 100 or 2 stars with 950 replace it, while
// an exact tie keeps the old one.
void VortaPlayerManager::AddCompleteLevel(const std::shared_ptr<PlayerLevelData>& level) {
    if (level && Player()) {
        if (!Player()->Levels) Player()->Levels.emplace();
        auto& levels = *Player()->Levels;
        auto stored = GetLevelPlayerData(level->Id);
        const bool better = !stored || level->Stars > stored->Stars ||
                            (level->Stars == stored->Stars && level->Score > stored->Score);
        if (!better) {
            // Here stored cannot be null, because a level without a stored result counts as
            // better.
            stored->TimesPlayed = std::max(stored->TimesPlayed, level->TimesPlayed);
        } else {
            // The search compares pointers, so it relies on GetLevelPlayerData returning the very
            // object held in this list.
            if (stored) levels.erase(std::find(levels.begin(), levels.end(), stored));
            levels.push_back(level);
        }
        // Raised whether or not the result was better, and before the record is saved.
        OnLevelCompleted.Raise(level->Id);
    }
    SavePlayer();
}

// Returns the team, and may change it on the way. Disabled aliens are taken out, and if fewer than
// three remain, the gaps are filled from AliensList in its order. With a team of A, B, C, B
// disabled and a list of A, B, D, the steps give A, C and then A, C, D.
std::optional<std::vector<std::string>> VortaPlayerManager::GetTeam() {
    if (!Player()) return std::nullopt;
    auto& stored = Player()->Team;
    if (!stored) stored.emplace();
    auto* config = VortaConfigManager::Instance();
    if (!config || !config->AliensConfig) return stored;
    const AliensConfigData& aliens = *config->AliensConfig;
    const std::vector<std::string> disabled = aliens.AliensNotAllowed();
    auto isDisabled = [&](const std::string& id) {
        return std::find(disabled.begin(), disabled.end(), id) != disabled.end();
    };
    // Worked out on a copy, so the stored team stays as it is until SetTeam is called.
    std::vector<std::string> team = *stored;
    std::erase_if(team, isDisabled);
    // For a stored team of three, this means that none was disabled, so it is returned untouched.
    if (team.size() >= 3) return stored;
    for (const std::string& candidate : aliens.AliensList) {
        if (team.size() >= 3) break;
        if (!isDisabled(candidate) && std::find(team.begin(), team.end(), candidate) == team.end())
            team.push_back(candidate);
    }
    // The base version is called on purpose of effect: completing the team does not raise
    // OnTeamChanged, so a listener that asks for the team is not called again from here. If the
    // list has too few allowed aliens, the team stays below three.
    PlayerManager::SetTeam(team);
    return Player()->Team;
}

// Goes by the catalogue's level numbers and not by position, since AddCompleteLevel moves an
// improved level to the end of the list. Without a completed level there is no value.
std::optional<std::string> VortaPlayerManager::MaxLevelUnlocked() {
    const auto levels = GetPlayerLevels();
    VortaLevelManager* catalogue = platform::Require(VortaLevelManager::Instance());
    std::shared_ptr<PlayerLevelData> highest;
    for (const auto& entry : levels)
        if (entry && (!highest || catalogue->GetLevelIdNumber(entry->Id) >
                                      catalogue->GetLevelIdNumber(highest->Id)))
            highest = entry;
    if (!highest) return std::nullopt;
    return highest->Id;
}

int VortaPlayerManager::GetStartsFromAdventure(int adventureId) {
    GameManager* game = GameManager::Instance();
    auto* catalogue = game ? game->LevelManager() : nullptr;
    if (!catalogue) return 0;
    int stars = 0;
    for (const auto& entry : GetPlayerLevels()) {
        auto level = entry ? catalogue->GetLevel(entry->Id) : nullptr;
        // Levels that the catalogue does not know are left out. Two levels of the chapter with 3
        // and 1 stars give 4.
        if (level && level->Chapter == adventureId) stars += entry->Stars;
    }
    return stars;
}

void VortaPlayerManager::SetTeam(const std::vector<std::string>& team) {
    PlayerManager::SetTeam(team);
    OnTeamChanged.Raise();
}

void VortaPlayerManager::SaveCompletedArchievement(const std::string& achievementId) {
    // The completed check keeps one entry per achievement, so reporting it again leaves the first
    // date in place.
    if (!Player() || achievementId.empty() || CheckArchievementCompleted(achievementId)) return;
    auto entry = std::make_shared<PlayerAchievementData>();
    entry->Id = achievementId;
    entry->AchievedDate = platform::Clock::Now().ToString();
    if (!Player()->Achievements) Player()->Achievements.emplace();
    Player()->Achievements->push_back(entry);
    SavePlayer();
}

bool VortaPlayerManager::CheckArchievementCompleted(const std::string& achievementId) {
    const auto achievements = GetPlayerAchievements();
    return std::any_of(achievements.begin(), achievements.end(),
                       [&](const auto& entry) { return entry && entry->Id == achievementId; });
}

// Loads the record on first use. Init(false) does nothing once the manager is initialised, and a
// record may have no device, so callers must be ready for null.
std::shared_ptr<PlayerShiftcoreData> VortaPlayerManager::GetPlayerShiftcoreData() {
    if (!VortaPlayer()) Init(false);
    auto player = VortaPlayer();
    if (!player || !player->Shiftcore) {
        PlexaRunnerEngine::Debug::Log("[VortaPlayerManager] Your player shiftcore data is null");
        return nullptr;
    }
    return player->Shiftcore;
}

void VortaPlayerManager::AddLives(int lives) {
    if (!Player()) return;
    Player()->Lives += static_cast<float>(lives);
    // Listeners already see the new total on the player, though it has not been saved yet.
    OnLivesAdded.Raise(lives);
    SavePlayer();
}

void VortaPlayerManager::LoseLives(int lives) {
    if (!Player() || Player()->Lives <= 0.f) return;
    // Held at zero: losing 3 with 1 left gives 0. The event below still carries the 3 that was
    // asked for.
    Player()->Lives = std::max(0.f, Player()->Lives - static_cast<float>(lives));
    OnLivesLost.Raise(lives);
    SavePlayer();
}

void VortaPlayerManager::RestoreLives(int lives) {
    // Works only from exactly zero, the floor that LoseLives stops at. It raises no OnLivesAdded;
    // the menu has its own event for this case.
    if (!Player() || Player()->Lives != 0.f) return;
    Player()->Lives += static_cast<float>(lives);
    SavePlayer();
}

// MaxUsages serves as the number of copies not worn by a character. An id that is not in the
// inventory changes nothing, and saving is left to the caller.
void VortaPlayerManager::ChangeFreeCopies(const std::string& itemId, int delta) {
    for (const auto& entry : GetPlayerInventory())
        if (entry && entry->Id == itemId) entry->MaxUsages += delta;
}

void VortaPlayerManager::EquipItemsToPlayerCharacter(const std::string& characterId,
                                                     const std::string& itemId) {
    auto character = GetPlayerCharacter(characterId);
    if (!character) return;
    if (!character->Inventory) character->Inventory.emplace();
    // The old item goes back before the list is replaced, because its id is lost afterwards.
    // Swapping A, with 0 free, for B, with 2 free, leaves one of each free; equipping the same
    // item again adds one and takes one, so its count stays the same.
    if (!character->Inventory->empty()) ChangeFreeCopies(character->Inventory->front(), +1);
    character->Inventory = std::vector<std::string>{itemId};
    ChangeFreeCopies(itemId, -1);
    SavePlayer();
}

// Only an item the character holds goes back to the inventory.
void VortaPlayerManager::UnEquipItemsToPlayerCharacter(const std::string& characterId,
                                                       const std::string& itemId) {
    auto character = FindPlayerCharacter(characterId);
    if (!character || !character->Inventory) return;
    auto& held = *character->Inventory;
    auto found = std::find(held.begin(), held.end(), itemId);
    if (found == held.end()) return;
    std::erase(held, itemId);
    ChangeFreeCopies(itemId, +1);
    SavePlayer();
}

bool VortaPlayerManager::CheckAlienReadyToUpgrade(const std::string& alienId) {
    GameManager* game = GameManager::Instance();
    auto* characters = game ? game->CharacterManager() : nullptr;
    // Each lookup depends on the one before, so a missing manager, level or player entry ends as
    // null and the answer is false.
    auto level = characters ? characters->GetActualLevelData(alienId) : nullptr;
    auto entry = level ? GetPlayerCharacter(alienId) : nullptr;
    // Reaching the threshold exactly is enough: 100 of 100 is ready, 99 is not.
    return entry && entry->Exp >= level->ExpToNextLevel;
}

bool VortaPlayerManager::AlienReadyToUpgrade() {
    // Asking for the team may complete and store it, so this check can change the record. No team
    // counts as an empty one, and the answer is then false.
    const std::vector<std::string> team = GetTeam().value_or(std::vector<std::string>{});
    return std::any_of(team.begin(), team.end(),
                       [this](const std::string& id) { return CheckAlienReadyToUpgrade(id); });
}

bool VortaPlayerManager::CheckShiftcoreReadyToUpgrade() {
    const auto device = GetPlayerShiftcoreData();
    auto* levels = ShiftcoreManager::Instance();
    // A level is found only if both the device and the level manager exist, so testing it below
    // covers all three pointers.
    const auto level = device && levels
                           ? levels->GetLevelData(device->Level, ShiftcoreManager::SHIFTCORE_ID)
                           : nullptr;
    // At its highest level the device has nowhere to go, whatever experience it has saved.
    return level && device->Level < levels->GetMaxShiftcoreLevel() &&
           device->Exp >= level->ExpToNextLevel;
}

// Gives two numbers: the character's own defence and the extra from its equipped item. Defence 3
// with a defence item of quantity 2 gives 3 and 2; with another kind of item it gives 3 and 0.
// Without a character in play the result is 1 and 0.
std::vector<float> VortaPlayerManager::GetDividedPlayerLives() {
    GameManager* game = GameManager::Instance();
    auto* characters = game ? game->CharacterManager() : nullptr;
    PlexaRunnerEngine::GameCharacter* character =
        characters ? characters->GameCharacterInstance() : nullptr;
    if (!character) return {1.f, 0.f};
    const float defence = character->Level ? static_cast<float>(character->Level->Defense) : 1.f;
    const auto entry = GetPlayerCharacter(character->Id);
    auto* items = game->ItemsManager();
    // Only the first item counts, which matches EquipItemsToPlayerCharacter leaving a character
    // with a single one.
    const auto item = entry && entry->Inventory && !entry->Inventory->empty() && items
                          ? items->GetItem(entry->Inventory->front())
                          : nullptr;
    const bool defends =
        item && item->Type == static_cast<int>(PlexaRunnerEngine::ItemType::Defence);
    return {defence, defends ? static_cast<float>(item->Quantity) : 0.f};
}

// Looks only at the first active state, so a Die state further down the list does not count. No
// hero or no active state means not dead.
bool VortaPlayerManager::IsDied() {
    PlexaRunnerEngine::PlayerController* hero = PlayerController();
    return hero && !hero->ActiveStates.empty() && hero->ActiveStates.front() &&
           hero->ActiveStates.front()->Id == PlexaRunnerEngine::PlayerStateEnum::Die;
}

}  // namespace Vorta
