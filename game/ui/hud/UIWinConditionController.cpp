/*
 * Shows one win condition as a number or caption with an icon and follows it until it is done.
 * Init finds the tracker and takes the target and icon from it or from the record; mission events
 * then lead to WinConditionUpdated, which refreshes count, text and completion in that order.
 * IsActive gates this path: Init raises it, completion lowers it, and while it is down the events
 * change nothing. The icon is found from level id to map to picture, and for kills by type the
 * caption key comes with it.
 */
#include "game/ui/hud/UIWinConditionController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "game/flow/VortaGameManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MissionManager.h"
#include "game/progression/VortaWinConditionType.h"
#include "game/services/VortaLanguageManager.h"
#include "game/track/VortaWinConditionData.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::UIWinConditionController, "Vorta.UIWinConditionController") {
    using Vorta::UIWinConditionController;
    type.Field("WinConditionText", &UIWinConditionController::WinConditionText);
    type.Field("WinConditionImage", &UIWinConditionController::WinConditionImage);
    type.Field("Animator", &UIWinConditionController::Animator);
    type.Field("EnemiesAdventureSprites", &UIWinConditionController::EnemiesAdventureSprites);
    type.Field("EnemiesSprites", &UIWinConditionController::EnemiesSprites);
    type.Field("IdleTriggerName", &UIWinConditionController::IdleTriggerName);
    type.Field("CompletedTriggerName", &UIWinConditionController::CompletedTriggerName);
    type.Field("CompleteWithAnimation", &UIWinConditionController::CompleteWithAnimation);
    type.Field("UseWinConditionData", &UIWinConditionController::UseWinConditionData);
    type.Field("AccomplishedContainer", &UIWinConditionController::AccomplishedContainer);
}

namespace Vorta {

namespace {

using PlexaRunnerEngine::WinConditionData;

// The sprite is an index into EnemiesSprites and the key is still untranslated;
// GetWinConditionText resolves it.
struct EnemyIcon {
    int sprite;
    const char* key;
};

using C = UIWinConditionController;
// Per map id, per enemy type (Base, Flyer, BaseShooter, FlyerShooter): the enemy's picture in
// EnemiesSprites and its caption key; none where the map has no such enemy.
const std::array<std::array<std::optional<EnemyIcon>, 4>, 6> kEnemyIcons = {{
    {EnemyIcon{0, C::GOAL_DEFEAT_HOVERBOT_KEY}, EnemyIcon{1, C::GOAL_DEFEAT_FLYINGBOT_KEY},
     EnemyIcon{2, C::GOAL_DEFEAT_SHOOTINGBOT_KEY}, std::nullopt},
    {EnemyIcon{3, C::GOAL_DEFEAT_TEDYBEAR_KEY}, EnemyIcon{4, C::GOAL_DEFEAT_FLYINGBOOKS_KEY},
     std::nullopt, std::nullopt},
    {EnemyIcon{5, C::GOAL_DEFEAT_GORILLAS_KEY}, EnemyIcon{7, C::GOAL_DEFEAT_FLYINGBOT_KEY},
     std::nullopt, EnemyIcon{6, C::GOAL_DEFEAT_COWS_KEY}},
    {EnemyIcon{8, C::GOAL_DEFEAT_SHIELDCLOWN_KEY}, EnemyIcon{9, C::GOAL_DEFEAT_FLYCLOWN_KEY},
     EnemyIcon{10, C::GOAL_DEFEAT_GIRLCLOWN_KEY}, std::nullopt},
    {EnemyIcon{12, C::GOAL_DEFEAT_GIANTBEARS_KEY}, EnemyIcon{4, C::GOAL_DEFEAT_FLYINGBOOKS_KEY},
     std::nullopt, EnemyIcon{11, C::GOAL_DEFEAT_KNIGHT_KEY}},
    {EnemyIcon{13, C::GOAL_DEFEAT_SHIELDCLOWN_KEY}, std::nullopt,
     EnemyIcon{10, C::GOAL_DEFEAT_GIRLCLOWN_KEY}, EnemyIcon{8, C::GOAL_DEFEAT_FLYCLOWN_KEY}},
}};

// The index of map ids "0" to "5"; none for any other id.
std::optional<size_t> MapIndex(const std::string& mapId) {
    // Only a single digit passes, so "3" gives 3 while "03", "12" and an empty id give none.
    if (mapId.size() != 1 || mapId[0] < '0' || mapId[0] > '5') return std::nullopt;
    return size_t(mapId[0] - '0');
}

// The map of the level the icons are for; none without a level id or map.
const MapData* IconMap(const std::string& levelId) {
    VortaGameManager* game = levelId.empty() ? nullptr : VortaGameManager::Instance();
    const MapManager* maps = game ? game->MapManager() : nullptr;
    return maps ? maps->GetMapDataByLevelId(levelId) : nullptr;
}

// Whole numbers to the nearest, halves to the even one.
int Rounded(float value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

}  // namespace

void UIWinConditionController::Init(bool forceLoad) {
    // A repeated unforced call keeps the present state, including a completed one.
    if (IsInitialized() && !forceLoad) return;
    // Raised before any refresh, because WinConditionUpdated returns at once while the widget is
    // inactive.
    IsActive = true;
    // The tracker must be found before LoadWinCondition, which may read the target and the icon
    // record from it.
    LoadMissionController();
    LoadWinCondition();
    UIBaseController::Init(forceLoad);
}

void UIWinConditionController::InitControllers(bool /*forceLoad*/) {
    // An assigned animator is kept; otherwise the widget's own object is searched before its
    // children.
    if (!Animator) Animator = GetComponent<platform::Animator>();
    if (!Animator) Animator = GetComponentInChildren<platform::Animator>();
    if (platform::Animator* animator = Animator.Get()) {
        animator->SetEnabled(true);
        animator->SetTrigger(IdleTriggerName);
    }
    // Draws the first values without waiting for a mission event.
    WinConditionUpdated();
}

void UIWinConditionController::BindEvents() {
    // The mission events are static and shared by all missions, so the updated and completed
    // handlers compare the reported controller with the one followed here.
    MissionManager::OnMissionCompleted.Subscribe(
        this, &UIWinConditionController::HandleOnMissionCompleted);
    MissionManager::OnMissionUpdated.Subscribe(this,
                                               &UIWinConditionController::HandleOnMissionUpdated);
    MissionManager::OnAllMissionsCompleted.Subscribe(
        this, &UIWinConditionController::HandleOnAllMissionCompleted);
    platform::Localization::LanguageChanged().Subscribe(
        this, &UIWinConditionController::HandleOnLanguageChanged);
}

void UIWinConditionController::UnBindEvents() {
    // Mirrors BindEvents pair by pair; a subscription added there needs its counterpart here, or
    // it would outlive the unbinding.
    MissionManager::OnMissionCompleted.Unsubscribe(
        this, &UIWinConditionController::HandleOnMissionCompleted);
    MissionManager::OnMissionUpdated.Unsubscribe(this,
                                                 &UIWinConditionController::HandleOnMissionUpdated);
    MissionManager::OnAllMissionsCompleted.Unsubscribe(
        this, &UIWinConditionController::HandleOnAllMissionCompleted);
    platform::Localization::LanguageChanged().Unsubscribe(
        this, &UIWinConditionController::HandleOnLanguageChanged);
}

void UIWinConditionController::WinConditionUpdated() {
    if (!IsActive) return;
    // The text is written before the completion check, because that check can lower IsActive and
    // UpdateWinConditionText then refuses to write the final count.
    UpdateObjectiveCount();
    UpdateWinConditionText();
    CheckWinCondition();
}

void UIWinConditionController::UpdateWinConditionText() {
    platform::Text* text = WinConditionText.Get();
    if (!text || !IsActive) return;
    // A counter is plain digits and goes straight to the text, bypassing the language manager.
    if (IsCounter) {
        text->SetText(GetWinConditionText());
        return;
    }
    // The language's own adjustments apply to a caption.
    if (auto* languages = VortaLanguageManager::Instance())
        languages->ChangeTextValue(GetWinConditionText(), text, false);
}

float UIWinConditionController::UpdateObjectiveCount() {
    // A target display has no progress and stays at 0. With neither a record in use nor a tracker
    // state, the previous count is kept.
    if (UseWinConditionData && WinConditionData)
        CurrentObjectiveCount = 0.f;
    else if (MissionController && MissionController->MissionState)
        CurrentObjectiveCount = float(MissionController->MissionState->CurrentObjectiveCount);
    // A tracker count of -2 is shown as 0.
    CurrentObjectiveCount = std::max(CurrentObjectiveCount, 0.f);
    return CurrentObjectiveCount;
}

std::string UIWinConditionController::GetWinConditionText() {
    // Without a caption key, a widget outside counter mode falls through to the number below.
    if (!IsCounter && !NotCounterTextKey.empty()) {
        std::string caption;
        if (auto* languages = VortaLanguageManager::Instance())
            caption = languages->GetTextValue(NotCounterTextKey);
        // A key with no translation, or no language manager to ask, is shown as the key itself.
        if (caption.empty()) caption = NotCounterTextKey;
        // A format that fails comes back as it was given.
        return platform::TextFormat::Format(caption, ObjectiveCount);
    }
    // With a target of 10 and a count of 3, counting up gives "3" and counting down "7";
    // ShowTotalCount makes them "3/10" and "7/10". Overshooting to 12 while counting down stops at
    // "0". The total goes to the formatter as the float it is, without Rounded.
    std::string text = platform::NumberFormat::Format(Rounded(CurrentObjectiveCount));
    if (IsDecremental)
        text = platform::NumberFormat::Format(
            std::max(0, Rounded(ObjectiveCount - CurrentObjectiveCount)));
    if (ShowTotalCount) text += "/" + platform::NumberFormat::Format(ObjectiveCount);
    return text;
}

bool UIWinConditionController::CheckWinCondition() {
    // A target display is never completed here, even if a tracker for the same record has
    // finished.
    if (IsActive && !UseWinConditionData && MissionController && MissionController->IsCompleted()) {
        IsActive = false;
        ShowWinConditionAccomplished();
    }
    return !IsActive;
}

void UIWinConditionController::ShowWinConditionAccomplished() {
    platform::Animator* animator = Animator.Get();
    // The animation needs both the flag and an animator. Lacking either, the accomplished
    // container is switched on and the text hidden instead.
    if (CompleteWithAnimation && animator) {
        animator->SetEnabled(true);
        animator->SetTrigger(CompletedTriggerName);
    } else {
        if (AccomplishedContainer) AccomplishedContainer->gameObject()->SetActive(true);
        if (WinConditionText) WinConditionText->SetEnabled(false);
    }
    // Repeated here so that a direct call, not only one through CheckWinCondition, also stops
    // further updates.
    IsActive = false;
}

void UIWinConditionController::LoadMissionController() {
    VortaGameManager* game = VortaGameManager::Instance();
    Vorta::MissionManager* missions = game ? game->MissionManager() : nullptr;
    // The record is the lookup key, so WinConditionData has to be set before Init. Without a game
    // or mission manager the widget has no tracker.
    MissionController =
        missions ? missions->GetMissionControllerByType(WinConditionData.get()) : nullptr;
}

int UIWinConditionController::GetWinConditionType() {
    return 0;
}

void UIWinConditionController::LoadWinCondition() {
    // The target comes from the record when UseWinConditionData is set, else from the tracker,
    // else from the record again. If none of them is there, ObjectiveCount keeps its earlier
    // value.
    CurrentObjectiveCount = 0.f;
    if (UseWinConditionData && WinConditionData) {
        ObjectiveCount = float(WinConditionData->Quantity);
        LoadWinConditionImage(WinConditionData);
    } else if (MissionController && MissionController->MissionState) {
        ObjectiveCount = float(MissionController->MissionState->ObjectiveCount);
        LoadWinConditionImage(MissionController->MissionData);
    } else if (WinConditionData) {
        // Without a tracker to follow, the widget shows its target.
        ObjectiveCount = float(WinConditionData->Quantity);
        LoadWinConditionImage(WinConditionData);
    }
}

void UIWinConditionController::LoadWinConditionImage(
    std::shared_ptr<PlexaRunnerEngine::WinConditionData> winConditionData) {
    // A null record leaves the current icon and the remembered record as they were.
    if (!winConditionData) return;
    // Stored before the checks below, since CheckSpriteForEnemyType reads the enemy types from
    // iconRecord_.
    iconRecord_ = std::move(winConditionData);
    if (iconRecord_->Type == int(VortaWinConditionType::KillEnemiesByType))
        CheckSpriteForEnemyType();
    else if (iconRecord_->Type == int(VortaWinConditionType::KillEnemies))
        CheckSpriteForAdventure();
}

// The type is written with its namespace because the member MissionController hides the plain name
// inside this class.
void UIWinConditionController::HandleOnMissionUpdated(Vorta::MissionController* controller) {
    if (controller && controller == MissionController.Get()) WinConditionUpdated();
}

void UIWinConditionController::HandleOnMissionCompleted(Vorta::MissionController* controller) {
    if (controller && controller == MissionController.Get()) WinConditionUpdated();
}

// No controller is passed, so there is nothing to compare and every active widget refreshes.
void UIWinConditionController::HandleOnAllMissionCompleted() {
    WinConditionUpdated();
}

void UIWinConditionController::CheckSpriteForAdventure() {
    if (EnemiesAdventureSprites.empty() || !WinConditionImage) return;
    const MapData* map = IconMap(IconLevelId());
    const auto index = map ? MapIndex(map->Id) : std::nullopt;
    // A sprite list shorter than the map index leaves the image alone: map "5" needs at least six
    // entries.
    if (!index || *index >= EnemiesAdventureSprites.size()) return;
    WinConditionImage->SetOverrideSprite(EnemiesAdventureSprites[*index].Get());
}

void UIWinConditionController::CheckSpriteForEnemyType() {
    // The enemy types exist only on the derived record, so any other kind of record ends here.
    const auto* record = dynamic_cast<const VortaWinConditionData*>(iconRecord_.get());
    if (!record || !record->ValidEnemyTypes || record->ValidEnemyTypes->empty()) return;
    const int enemyType = record->ValidEnemyTypes->front();
    // An empty sprite list skips the map lookup, and with it the caption key.
    const MapData* map = EnemiesSprites.empty() ? nullptr : IconMap(IconLevelId());
    const auto index = map ? MapIndex(map->Id) : std::nullopt;
    if (!index || enemyType < 0 || enemyType >= int(kEnemyIcons[*index].size())) return;
    // On map "2", enemy type 3 gives sprite 6 and GOAL_DEFEAT_COWS_KEY, while type 2 has no entry
    // and changes nothing.
    const std::optional<EnemyIcon>& icon = kEnemyIcons[*index][size_t(enemyType)];
    if (!icon) return;
    // Set before the image is considered, so the caption is right even when the image or that
    // sprite is absent.
    NotCounterTextKey = icon->key;
    if (WinConditionImage && size_t(icon->sprite) < EnemiesSprites.size())
        WinConditionImage->SetOverrideSprite(EnemiesSprites[size_t(icon->sprite)].Get());
}

void UIWinConditionController::HandleOnChangeLanguage() {
    UpdateWinConditionText();
}

std::string UIWinConditionController::IconLevelId() {
    VortaGameManager* game = VortaGameManager::Instance();
    if (!game) return {};
    const std::string current = game->GetCurrentLevelId();
    // Outside a level the current id is empty, so the icon follows the level to be played next.
    return current.empty() ? game->GetNextLevelIdToPlay() : current;
}

void UIWinConditionController::HandleOnLanguageChanged(const std::string& /*iso*/) {
    // Goes through the virtual handler so that a subclass can change the reaction without
    // subscribing again.
    HandleOnChangeLanguage();
}

}  // namespace Vorta
