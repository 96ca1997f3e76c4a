/*
 * Loads the device level table, answers level lookups from it and changes the player's level and
 * experience through the player manager. Init comes first, because loading reads through the
 * DataManager it finds. Lookups do not start a load themselves; without a table they give none or
 * -1. Changes edit the device record and then ask the player manager to save.
 */
#include "game/progression/ShiftcoreManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ShiftcoreManager, "Vorta.ShiftcoreManager") {}

namespace Vorta {

void ShiftcoreManager::Init(bool forceLoad) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    LoadAllShiftcore(forceLoad);
}

std::shared_ptr<ShiftcoreListData> ShiftcoreManager::LoadAllShiftcore(bool forceLoad) {
    // A table that came back empty for lack of data still counts as loaded, so only a forced load
    // replaces it. A failed read leaves none, and the next call tries again.
    if (ShiftcoreData && !forceLoad) return ShiftcoreData;
    ShiftcoreData = std::make_shared<ShiftcoreListData>();
    ShiftcoreData = LoadShiftcoreData(forceLoad);
    return ShiftcoreData;
}

// The flag is ignored: a forced load builds a new table from whatever the controller returns, but
// does not force the data manager.
std::shared_ptr<ShiftcoreListData> ShiftcoreManager::LoadShiftcoreData(bool) {
    auto table = std::make_shared<ShiftcoreListData>();
    if (!DataManager) return table;
    DataManager->Init(false);
    PlexaRunnerEngine::DataController* controller =
        DataManager->GetDataController(VortaDataControllerType::Shiftcore);
    if (!controller || !controller->Data() || controller->Data()->empty()) return table;
    return ShiftcoreListData().Deserialize(*controller->Data());
}

void ShiftcoreManager::SavePlayerShiftcoreLevelData() {
    if (VortaPlayerManager* players = PlayerManager()) players->SavePlayer();
}

std::shared_ptr<PlayerShiftcoreData> ShiftcoreManager::GetPlayerShiftcoreLevelData() {
    VortaPlayerManager* players = PlayerManager();
    return players ? players->GetPlayerShiftcoreData() : nullptr;
}

void ShiftcoreManager::AddExperience(float experience) {
    const auto device = GetPlayerShiftcoreLevelData();
    if (!device) return;
    // The sum is not capped: 90 plus 25 is stored as 115 even when the level needs 100.
    device->Exp += experience;
    SavePlayerShiftcoreLevelData();
}

void ShiftcoreManager::GoUpLevel(const std::shared_ptr<ShiftcoreLevelData>& levelData,
                                 const std::string&) {
    const auto device = levelData ? GetPlayerShiftcoreLevelData() : nullptr;
    if (!device) return;
    // Surplus is dropped, not carried over: 115 experience on a level needing 100 leaves 0. The
    // new level comes from the record, so it need not be the next one.
    device->Exp = 0.f;
    device->Level = levelData->Level;
    SavePlayerShiftcoreLevelData();
}

std::shared_ptr<ShiftcoreLevelData> ShiftcoreManager::GetLevelData(int level,
                                                                   const std::string& shiftcoreId) {
    // The type is qualified because the member of the same name hides it inside the class.
    const Vorta::ShiftcoreData* device = FindDevice(shiftcoreId);
    if (!device || !device->Levels || level < 1) return nullptr;
    // Levels are found by place in the list, not by their own Level field: level 1 reads index 0,
    // and in a list of 10, level 11 gives none.
    const auto index = static_cast<std::size_t>(level - 1);
    return index < device->Levels->size() ? (*device->Levels)[index] : nullptr;
}

int ShiftcoreManager::GetMaxShiftcoreLevel() {
    const Vorta::ShiftcoreData* device = FindDevice(SHIFTCORE_ID);
    if (!device) return -1;
    // A device without a level list counts 0 levels, which callers can tell from the -1 of a
    // missing device.
    return device->Levels ? static_cast<int>(device->Levels->size()) : 0;
}

VortaPlayerManager* ShiftcoreManager::PlayerManager() const {
    VortaGameManager* game = VortaGameManager::Instance();
    return game ? game->VortaPlayerManager() : nullptr;
}

const Vorta::ShiftcoreData* ShiftcoreManager::FindDevice(const std::string& shiftcoreId) const {
    if (shiftcoreId.empty() || !ShiftcoreData) return nullptr;
    // The pointer does not own the device, so do not keep it across a load, which replaces the
    // table.
    return ShiftcoreData->Shiftcore.Find(shiftcoreId).get();
}

}  // namespace Vorta
