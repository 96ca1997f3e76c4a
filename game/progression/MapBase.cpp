/*
 * Prepares one level's place on the map and passes a choice of it on to the game. Init fetches the
 * level and the player's result, sets up the stars, makes sure a state object exists, then fills
 * that state and shows it; later steps rely on what earlier ones stored. Select goes the other
 * way, from the base to the game manager, the pop-ups and the listeners.
 */
#include "game/progression/MapBase.h"

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/Map.h"
#include "game/progression/MapBaseState.h"
#include "game/progression/MapPlayerIndicator.h"
#include "game/progression/MapRoadPoint.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UILevelStarsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"

// ParentMap, Level and PlayerLevelData are not registered, as SetParentMap and Init fill them at
// run time.
PLATFORM_REGISTER(Vorta::MapBase, "Vorta.MapBase") {
    using Vorta::MapBase;
    type.Field("LevelId", &MapBase::LevelId);
    type.Field("BaseNumber", &MapBase::BaseNumber);
    type.Field("MapPlayerIndicatorPivot", &MapBase::MapPlayerIndicatorPivot);
    type.Field("BaseImage", &MapBase::BaseImage);
    type.Field("ImageOn", &MapBase::ImageOn);
    type.Field("ImageOff", &MapBase::ImageOff);
    type.Field("LevelStarsController", &MapBase::LevelStarsController);
    type.Field("RoadPoints", &MapBase::RoadPoints);
    type.Field("PreviousBases", &MapBase::PreviousBases);
    type.Field("NextBases", &MapBase::NextBases);
    type.Field("State", &MapBase::State);
    type.Method("Select", &MapBase::Select);
}

namespace Vorta {

// One event shared by all bases; the argument tells a listener which one was selected.
platform::Event<MapBase*> MapBase::OnMapBaseSelected;

// Ids compare character by character, not as numbers: "10" sorts before "9" because '1' is less
// than '9'. Ids need equal digit counts for text order to match numeric order.
int MapBase::CompareTo(const MapBase* other) const {
    const bool unnamed = LevelId.empty();
    if (!other || other->LevelId.empty()) return unnamed ? 0 : 1;
    if (unnamed) return -1;
    return LevelId.compare(other->LevelId);
}

void MapBase::Init(bool) {
    VortaGameManager* game = VortaGameManager::Instance();
    VortaLevelManager* levels = platform::Require(game ? game->VortaLevelManager() : nullptr);
    Level = levels->GetLevel(LevelId);
    PlayerLevelData = levels->GetLevelPlayerData(LevelId);
    InitStars();
    // An assigned state is kept, then one among the children is taken, and only then is one added.
    // LoadState and ShowState dereference State without a test, so this must come before them.
    if (!State) State = GetComponentInChildren<MapBaseState>(true);
    if (!State) State = gameObject()->AddComponent<MapBaseState>();
    LoadState(*levels);
    ShowState();
}

void MapBase::InitStars() {
    if (!LevelStarsController) LevelStarsController = GetComponent<UILevelStarsController>();
    if (UILevelStarsController* stars = LevelStarsController.Get()) {
        stars->LevelId = LevelId;
        stars->Init(true);
    }
}

void MapBase::LoadState(const VortaLevelManager& levels) {
    MapBaseState& state = *State;
    // A locked level shows no stars even if the player has a result for it. Otherwise a result
    // with 2 stars means completed, while 0 stars or no result means not completed.
    if (Level && levels.IsLevelLocked(LevelId)) {
        state.IsLocked = true;
        state.Stars = 0;
        state.IsCompleted = false;
        return;
    }
    state.Stars = PlayerLevelData ? PlayerLevelData->Stars : 0;
    state.IsCompleted = state.Stars > 0;
}

void MapBase::ShowState() {
    const MapBaseState& state = *State;
    if (platform::Image* image = BaseImage.Get()) {
        // Completion outweighs the lock: a base that is both locked and completed keeps its "on"
        // picture and a usable button. The button is looked up only when there is a picture.
        const bool off = state.IsLocked && !state.IsCompleted;
        image->SetSprite(off ? ImageOff.Get() : ImageOn.Get());
        if (auto* button = GetComponent<platform::Button>()) button->SetInteractable(!off);
    }
    for (const platform::Ref<MapRoadPoint>& point : RoadPoints)
        if (point) point->SetState(&state);
}

void MapBase::Select() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // The level is set before the pop-up is requested, and listeners run last, when both calls
    // have been made.
    game->SetCurrentLevel(LevelId);
    platform::Require(game->PopUpManager())
        ->Show(static_cast<int>(VortaPopUpType::LevelInfo), true);
    OnMapBaseSelected.Raise(this);
}

void MapBase::ShowNumber(bool show) {
    if (BaseNumber) BaseNumber->gameObject()->SetActive(show);
}

void MapBase::ShowPlayerIndicator(MapPlayerIndicator& indicator) {
    indicator.SetNewTargetBase(this);
}

MapBase* MapBase::FirstNextBase() const {
    return NextBases.empty() ? nullptr : NextBases.front().Get();
}

MapBase* MapBase::FirstPreviousBase() const {
    return PreviousBases.empty() ? nullptr : PreviousBases.front().Get();
}

}  // namespace Vorta
