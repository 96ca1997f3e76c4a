/*
 * Builds the objective widgets of one level and hands each the record it displays. Init settles
 * the level id, destroys the widgets of an earlier build, makes new ones from the level's
 * conditions and then lets the base Init reach InitControllers, which initialises them.
 * WinConditionsData holds the records and WinConditions the widgets made from them; both are
 * refilled on each build. The host's LevelId and counter flags have to be set before Init, since
 * they are read while building.
 */
#include "game/ui/hud/UIHUDWinConditionsController.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/ui/hud/UIHUDBossWinConditionController.h"
#include "game/ui/hud/UIHUDCoinsWinConditionController.h"
#include "game/ui/hud/UIHUDEnemiesByTypeWinConditionController.h"
#include "game/ui/hud/UIHUDEnemiesWinConditionController.h"
#include "game/ui/hud/UIHUDMetersWinConditionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDWinConditionsController::UIWinConditionData,
                  "Vorta.UIWinConditionData") {
    using Data = Vorta::UIHUDWinConditionsController::UIWinConditionData;
    type.Field("WinConditionType", &Data::WinConditionType);
    type.Field("Prefab", &Data::Prefab);
}

PLATFORM_REGISTER(Vorta::UIHUDWinConditionsController, "Vorta.UIHUDWinConditionsController") {
    using Vorta::UIHUDWinConditionsController;
    type.Field("WinConditionsPrefabs", &UIHUDWinConditionsController::WinConditionsPrefabs);
    type.Field("WinConditionContainer", &UIHUDWinConditionsController::WinConditionContainer);
    type.Field("LevelId", &UIHUDWinConditionsController::LevelId);
    type.Field("UseCounterWinConditions", &UIHUDWinConditionsController::UseCounterWinConditions);
    type.Field("DecrementalCounters", &UIHUDWinConditionsController::DecrementalCounters);
    type.Field("ShowTotalCounts", &UIHUDWinConditionsController::ShowTotalCounts);
}

namespace Vorta {

namespace {

// Whether the template is the widget class that shows conditions of this kind.
bool ShowsKind(UIWinConditionController& prefab, int type) {
    using T = VortaWinConditionType;
    // The kind arrives as a plain number from the engine's record. A template of the wrong class
    // is turned down here, before a copy of it is made.
    switch (static_cast<T>(type)) {
        case T::Meters:
            return dynamic_cast<UIHUDMetersWinConditionController*>(&prefab);
        case T::Coins:
            return dynamic_cast<UIHUDCoinsWinConditionController*>(&prefab);
        case T::KillEnemies:
            return dynamic_cast<UIHUDEnemiesWinConditionController*>(&prefab);
        case T::KillEnemiesByType:
            return dynamic_cast<UIHUDEnemiesByTypeWinConditionController*>(&prefab);
        // The four hit conditions share one widget class, so a row for any of them needs a boss
        // template.
        case T::BossHit:
        case T::WarloxHit:
        case T::FeralisHit:
        case T::JestrikHit:
            return dynamic_cast<UIHUDBossWinConditionController*>(&prefab);
        default:
            return false;
    }
}

}  // namespace

void UIHUDWinConditionsController::Init(bool forceLoad) {
    // The first Init builds the list even when unforced; after that only a forced one rebuilds it.
    if (IsInitialized() && !forceLoad) return;
    // The id comes first because LoadWinConditions looks the level up by it. Cleaning has to
    // precede loading: it takes every widget under the container and would destroy the new ones
    // too.
    LoadLevelId();
    CleanWinConditions();
    LoadWinConditions();
    UIBaseController::Init(forceLoad);
}

void UIHUDWinConditionsController::InitControllers(bool forceLoad) {
    if (WinConditions.empty() || WinConditionsData.empty()) return;
    // By now LoadWinConditions has given each widget its record and flags, so they are in place
    // when its own Init runs.
    for (const auto& widget : WinConditions)
        if (widget) widget->Init(forceLoad);
}

// A widget stops listening at once; its object goes at the end of the frame.
void UIHUDWinConditionsController::CleanWinConditions() {
    if (!WinConditionContainer) return;
    // The argument includes inactive widgets, so those switched off but not yet destroyed are
    // found as well.
    auto widgets = WinConditionContainer->GetComponentsInChildren<UIWinConditionController>(true);
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        (*it)->gameObject()->SetActive(false);
        platform::Object::Destroy((*it)->gameObject());
    }
}

void UIHUDWinConditionsController::LoadLevelId() {
    // An id found once is kept: later builds reuse it until the host writes another one or empties
    // it.
    if (!LevelId.empty()) return;
    VortaGameManager* game = VortaGameManager::Instance();
    LevelId = game ? game->GetCurrentLevelId() : std::string();
    // The default level is asked for only when there is a game manager but it has no current
    // level.
    if (!LevelId.empty() || !game) return;
    if (VortaGameplayGameMode* gameplay = game->CurrentGameplayGameMode())
        LevelId = gameplay->DefaultLevelId;
}

void UIHUDWinConditionsController::LoadWinConditions() {
    // Both lists are emptied before any early return, so a failed lookup leaves no records or
    // widget references of the previous level behind.
    WinConditionsData.clear();
    WinConditions.clear();
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::LevelManager* levels = game ? game->LevelManager() : nullptr;
    const auto level = levels ? levels->GetLevel(LevelId) : nullptr;
    // Copies the list of shared pointers, not the records, which stay shared with the level's
    // setting.
    if (level && level->Setting && level->Setting->WinConditions)
        WinConditionsData = *level->Setting->WinConditions;
    if (WinConditionsData.empty() || !WinConditionContainer) return;
    for (const auto& condition : WinConditionsData) {
        if (!condition) continue;
        UIWinConditionController* widget = InstantiateWinCondition(*condition);
        // A skipped condition stays in WinConditionsData, so the two lists must not be paired by
        // index. With three conditions of which the second has no row, WinConditions has two
        // entries and its index 1 belongs to the third record.
        if (!widget) continue;
        widget->WinConditionData = condition;
        widget->IsDecremental = DecrementalCounters;
        widget->IsCounter = UseCounterWinConditions;
        widget->ShowTotalCount = ShowTotalCounts;
        // Resets whatever scale the copy has after being placed under the container.
        widget->transform()->SetLocalScale(platform::Vector3(1.f));
        widget->gameObject()->SetActive(true);
        WinConditions.emplace_back(widget);
    }
}

UIWinConditionController* UIHUDWinConditionsController::InstantiateWinCondition(
    const PlexaRunnerEngine::WinConditionData& condition) {
    for (const UIWinConditionData& row : WinConditionsPrefabs) {
        if (static_cast<int>(row.WinConditionType) != condition.Type) continue;
        UIWinConditionController* prefab = row.Prefab.Get();
        // The first row of the kind decides. If its template is missing or of the wrong class, a
        // later row of the same kind is not tried.
        if (!prefab || !ShowsKind(*prefab, condition.Type)) return nullptr;
        return platform::Object::Instantiate(prefab, WinConditionContainer.Get(), false);
    }
    return nullptr;
}

}  // namespace Vorta
