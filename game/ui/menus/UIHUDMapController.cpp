/*
 * Finds the map record for the page, builds the map object from it under MapContent, and keeps
 * both until another map or none is wanted. Init drives the chain: look the record up, copy it,
 * instantiate the map, then let the base class initialise the rest. CurrentMap is the shared
 * state: it decides whether a map must be made, and removal clears it. The page also lowers the
 * pager's IsShowed when the adventure selector opens, and the pager raises it again when that
 * pop-up is dismissed.
 */
#include "game/ui/menus/UIHUDMapController.h"

#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/progression/Map.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapPlayerIndicator.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/menus/MenuPage.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "game/ui/menus/UIStoreItemDetailsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMapController, "Vorta.UIHUDMapController") {
    using Vorta::UIHUDMapController;
    type.Field("MapId", &UIHUDMapController::MapId);
    type.Field("ParentController", &UIHUDMapController::ParentController);
    type.Field("MapContent", &UIHUDMapController::MapContent);
    type.Field("LivesController", &UIHUDMapController::LivesController);
    type.Field("Indicator", &UIHUDMapController::Indicator);
    type.Field("BodyContainer", &UIHUDMapController::BodyContainer);
    type.Field("Animator", &UIHUDMapController::Animator);
    type.Field("Overlay", &UIHUDMapController::Overlay);
    type.Method("ShowMapSelection", &UIHUDMapController::ShowMapSelection);
}

namespace Vorta {

void UIHUDMapController::Init(bool forceLoad) {
    if (IsInitialized() && !forceLoad) return;
    MapManager = Vorta::MapManager::Instance();
    // Dropped before the lookup, so a failed search leaves no record of the previous map behind.
    MapData.reset();
    if (const Vorta::MapData* found = FindMapData()) {
        // Copied into the member, and the map is then built from that copy, not from the manager's
        // own record.
        MapData = *found;
        MapId = found->Id;
        InstantiateMap(*MapData);
    } else {
        // No map for the level or id: the page shows none rather than a stale one.
        RemoveMap();
    }
    if (auto* lives = LivesController.Get()) lives->Init(false);
    UIBaseController::Init(true);
}

// An empty MapId goes through the indicator's level to its map; a set one is looked up directly.
// Null means no manager or no match, and Init then removes the map.
const Vorta::MapData* UIHUDMapController::FindMapData() const {
    const Vorta::MapManager* maps = MapManager.Get();
    if (!maps) return nullptr;
    if (MapId.empty()) return maps->GetMapDataByLevelId(maps->GetIndicatorLevelId());
    return maps->GetMapDataById(MapId);
}

void UIHUDMapController::InstantiateMap(const Vorta::MapData& mapData) {
    // A map already made for this id stays as it is. Only a different id gets past this line, and
    // the old map is then destroyed before the new one is made.
    if (CurrentMap && CurrentMap->Id == mapData.Id) return;
    RemoveMap();
    Map* map = MapManager ? MapManager->InstantiateMap(&mapData) : nullptr;
    if (!map) return;
    if (auto* content = MapContent.Get()) {
        PlexaRunnerEngine::UIUtils::PlaceStretched(map->transform(), content);
        map->transform()->SetAsFirstSibling();
    }
    CurrentMap = map;
    // Handed over before Init, so the map already has its indicator while it initialises.
    if (Indicator) map->PlayerIndicator = Indicator;
    map->Init(true);
}

void UIHUDMapController::RemoveMap() {
    if (CurrentMap) platform::Object::Destroy(CurrentMap->gameObject());
    // Cleared with the object, or the id comparison in InstantiateMap could still be made against
    // a destroyed map.
    CurrentMap = nullptr;
}

void UIHUDMapController::InitControllers(bool /*forceLoad*/) {
    if (auto* map = CurrentMap.Get()) map->Init(false);
}

void UIHUDMapController::BindEvents() {
    UIStoreItemDetailsController::OnBuyFinished.Subscribe(this,
                                                          &UIHUDMapController::HandleOnBuyFinished);
}

void UIHUDMapController::UnBindEvents() {
    UIStoreItemDetailsController::OnBuyFinished.Unsubscribe(
        this, &UIHUDMapController::HandleOnBuyFinished);
}

void UIHUDMapController::HandleOnBuyFinished() {
    Init(true);
}

void UIHUDMapController::ShowMapSelection() {
    // Only the flag changes: Close is not called, so OnMenuClosed is not raised and the pager
    // keeps its StartingSection.
    if (auto* pager = ParentController.Get()) pager->IsShowed = false;
    if (auto* popUps = VortaPopUpManager::Instance())
        popUps->Show(static_cast<int>(VortaPopUpType::MapSelection), false);
}

void UIHUDMapController::AnimIn() {
    MenuPage::TurnIn(Animator.Get(), BodyContainer.Get());
}

void UIHUDMapController::AnimOut() {
    MenuPage::TurnOut(Animator.Get(), BodyContainer.Get());
}

}  // namespace Vorta
