/*
 * Loads the achievement catalogue, creates the trackers that credit it, and saves and shows each
 * completion they report. Init works in a fixed order: the config switch, the catalogue, then the
 * trackers, whose own Init may already need the records. Trackers come back through the manager's
 * instance to look records up in the shared Archievements list. Completions return the other way,
 * through a static event that the manager listens to while enabled.
 */
#include "game/progression/ArchievementsManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/AvoidEnemiesArchievementController.h"
#include "game/progression/CollectArchievementsController.h"
#include "game/progression/DieArchievementsController.h"
#include "game/progression/FlyAchievementController.h"
#include "game/progression/GateArchievementController.h"
#include "game/progression/JumpArchievementsController.h"
#include "game/progression/KillEnemiesArchievementController.h"
#include "game/progression/LevelsArchievementsController.h"
#include "game/progression/RunMetersArchievementsController.h"
#include "game/progression/SpendCoinsArchievementsController.h"
#include "game/progression/TransformArchievementsController.h"
#include "game/ui/hud/UIArchievementMissionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ArchievementsManager, "Vorta.ArchievementsManager") {}

namespace Vorta {

void ArchievementsManager::Init(bool forceLoad) {
    VortaConfigManager* config = VortaConfigManager::Instance();
    // Without a config the switch keeps the value it already had.
    if (config && config->AppConfig)
        IsArchievementEnable = config->AppConfig->AchievementsEnabled();
    if (!IsArchievementEnable) return;
    // A forced load passes this point again and rereads the catalogue, but LoadControllers keeps
    // the trackers it has already made.
    if (IsInitialized && !forceLoad) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    // None comes back only when there was data and it could not be read. IsInitialized is then
    // left as it was, so a first Init that fails here can be repeated. An empty catalogue passes.
    if (!LoadAllArchievements(forceLoad)) return;
    IsInitialized = true;
    LoadControllers();
}

void ArchievementsManager::OnEnable() {
    BindEvents();
}

void ArchievementsManager::OnDisable() {
    UnBindEvents();
}

void ArchievementsManager::BindEvents() {
    // The event is static and shared by the trackers, so one subscription covers them all.
    ArchievementController::OnArchievementCompleted.Subscribe(
        this, &ArchievementsManager::ArchievementController_OnArchievementCompleted);
}

void ArchievementsManager::UnBindEvents() {
    ArchievementController::OnArchievementCompleted.Unsubscribe(
        this, &ArchievementsManager::ArchievementController_OnArchievementCompleted);
}

void ArchievementsManager::LoadControllers() {
    // A second set of trackers would credit the same events twice.
    if (controllers) return;
    // Has to exist before the first AddController, which appends to it.
    controllers.emplace();
    // The texts name the holder objects and need not match the class:
    // RunMetersArchievementsController sits on MetersArchievementsController.
    AddController<KillEnemiesArchievementController>("KillEnemiesArchievementsController");
    AddController<AvoidEnemiesArchievementController>("AvoidEnemiesArchievementsController");
    AddController<JumpArchievementsController>("JumpArchievementsController");
    AddController<CollectArchievementsController>("CollectArchievementsController");
    AddController<RunMetersArchievementsController>("MetersArchievementsController");
    AddController<DieArchievementsController>("DieArchievementsController");
    AddController<TransformArchievementsController>("TransformArchievementsController");
    AddController<SpendCoinsArchievementsController>("SpendCoinsArchievementsController");
    AddController<GateArchievementController>("GateArchievementsController");
    AddController<LevelsArchievementsController>("LevelArchievementsController");
    AddController<FlyAchievementController>("FlyAchievementController");
}

template <class T>
void ArchievementsManager::AddController(const char* name) {
    platform::GameObject* holder = platform::GameObject::Create(name);
    holder->transform()->SetParent(transform());
    T* controller = holder->AddComponent<T>();
    // Called once the tracker is attached and its holder is under the manager. Trackers are thus
    // initialised one after another, in the order of LoadControllers.
    controller->Init();
    controllers->push_back(controller);
}

std::shared_ptr<ArchievementsListData> ArchievementsManager::LoadAllArchievements(bool forceLoad) {
    if (Archievements && !forceLoad) return Archievements;
    // An empty list goes in first, so a missing data manager, controller or text leaves a
    // catalogue in which lookups find nothing, instead of none at all.
    Archievements = std::make_shared<ArchievementsListData>();
    PlexaRunnerEngine::DataManager* data = DataManager.Get();
    if (!data) return Archievements;
    data->Init(false);
    PlexaRunnerEngine::DataController* controller =
        data->GetDataController(VortaDataControllerType::Archievements);
    if (controller && controller->Data() && !controller->Data()->empty())
        Archievements = ArchievementsListData().Deserialize(*controller->Data());
    // May be none if the text did not read. The lookups below test for that.
    return Archievements;
}

std::shared_ptr<ArchievementsData> ArchievementsManager::GetArchievement(const std::string& id) {
    if (id.empty() || !Archievements) return nullptr;
    return Archievements->Archievements.Find(id);
}

std::vector<std::shared_ptr<ArchievementsData>> ArchievementsManager::GetArchievementsByType(
    ArchievementType type) {
    std::vector<std::shared_ptr<ArchievementsData>> found;
    if (!Archievements) return found;
    // Type is kept as a plain number, so the enum is cast to compare: Jump finds the records of
    // type 3. The result shares ownership of the records, so they outlive a forced reload while a
    // caller still holds them.
    for (const auto& [id, record] : Archievements->Archievements)
        if (record && record->Type == static_cast<int>(type)) found.push_back(record);
    return found;
}

void ArchievementsManager::SaveArchivementCompleted(const std::string& id) {
    // An id the catalogue lacks is not written to the player record.
    if (!GetArchievement(id)) return;
    if (auto* players = VortaPlayerManager::Instance()) players->SaveCompletedArchievement(id);
}

// Runs the completion steps for one fixed id without touching its progress. The id is saved only
// if the catalogue has it, but the notice is attempted either way.
void ArchievementsManager::TestAchievement() {
    ArchievementController_OnArchievementCompleted("Jumper");
}

// The menu marks completion from the player record, so it is written before the notice.
void ArchievementsManager::ArchievementController_OnArchievementCompleted(const std::string& id) {
    SaveArchivementCompleted(id);
    auto* notice =
        platform::Resources::Load<UIArchievementMissionController>(ARCHIEVEMENT_GAME_UI_PATH);
    // The completion is already saved by now, so a notice that does not load costs only the
    // display.
    if (!notice) return;
    // The id is set on a new instance, not on the loaded resource, so each completion gets a
    // notice of its own.
    UIArchievementMissionController* toast = platform::Object::Instantiate(notice);
    // Set before Init, so the notice knows its achievement when it starts.
    toast->ArchievementID = id;
    toast->Init(true);
}

}  // namespace Vorta
