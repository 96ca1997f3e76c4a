/*
 * Drives an alien portrait from two records: the level record supplies attack, defence and the
 * experience needed, the player record the level and the experience held. Initialisation and the
 * closing of the alien screen rewrite the texts and the item; item taps rewrite only the points. A
 * gain places the bars at the share held before it and sets StartToFill, after which Update grows
 * the main bar to EndFill. The records and the picture must be set before these steps run, as
 * nothing here fetches them.
 */
#include "game/ui/menus/UIAlienAvatar.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/ItemType.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/EquippedItemImage.h"
#include "game/ui/menus/ExperienceFill.h"
#include "game/ui/menus/UIHUDTeamSelectionController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UILevelCompleteExperienceElementController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

// The two records and the picture are not registered, since the owner sets them from code.
PLATFORM_REGISTER(Vorta::UIAlienAvatar, "Vorta.UIAlienAvatar") {
    using Vorta::UIAlienAvatar;
    type.Field("Avatar", &UIAlienAvatar::Avatar);
    type.Field("Background", &UIAlienAvatar::Background);
    type.Field("Level", &UIAlienAvatar::Level);
    type.Field("ExperienceBar", &UIAlienAvatar::ExperienceBar);
    type.Field("LastExperienceBar", &UIAlienAvatar::LastExperienceBar);
    type.Field("HitPoints", &UIAlienAvatar::HitPoints);
    type.Field("HealthPoints", &UIAlienAvatar::HealthPoints);
    type.Field("LevelUpImage", &UIAlienAvatar::LevelUpImage);
    type.Field("AlienName", &UIAlienAvatar::AlienName);
    type.Field("ItemImage", &UIAlienAvatar::ItemImage);
    type.Field("FillSpeed", &UIAlienAvatar::FillSpeed);
    type.Field("ExperienceController", &UIAlienAvatar::ExperienceController);
}

namespace Vorta {

namespace {

constexpr platform::Color kEquipped{0.f, 1.f, 0.f, 1.f};
constexpr platform::Color kUnequipped{1.f, 1.f, 1.f, 1.f};

std::shared_ptr<PlexaRunnerEngine::ItemData> FindItem(const std::string& id) {
    auto* items = PlexaRunnerEngine::ItemsManager::Instance();
    return items ? items->GetItem(id) : nullptr;
}

}  // namespace

void UIAlienAvatar::InitControllers(bool /*forceLoad*/) {
    InitCharacterData();
    if (Avatar && Sprite) Avatar->SetSprite(Sprite.Get());
}

void UIAlienAvatar::BindEvents() {
    UIImproveAlienController::OnImproveAlienClosed.Subscribe(this,
                                                             &UIAlienAvatar::InitCharacterData);
    // The event's arguments go straight to SetAvatarPoints as item id, alien id and equipped flag.
    UIHUDTeamSelectionController::OnChangeItemSelected.Subscribe(this,
                                                                 &UIAlienAvatar::SetAvatarPoints);
}

// Mirrors BindEvents pair for pair; a subscription added there needs its removal here, or the
// events would keep calling this portrait.
void UIAlienAvatar::UnBindEvents() {
    UIImproveAlienController::OnImproveAlienClosed.Unsubscribe(this,
                                                               &UIAlienAvatar::InitCharacterData);
    UIHUDTeamSelectionController::OnChangeItemSelected.Unsubscribe(this,
                                                                   &UIAlienAvatar::SetAvatarPoints);
}

void UIAlienAvatar::Update() {
    // Grow answers false on the first frame that finds the bar at its end, which clears the flag
    // and stops the work until the next gain.
    if (StartToFill)
        StartToFill =
            ExperienceFill::Grow(ExperienceBar.Get(), platform::Time::deltaTime(), EndFill);
}

std::string UIAlienAvatar::AlienId() const {
    return CharacterLevelData ? CharacterLevelData->CharacterId : std::string();
}

float UIAlienAvatar::Exp() const {
    return PlayerCharacterLevelData ? PlayerCharacterLevelData->Exp : ExperienceFill::NO_PLAYER_EXP;
}

float UIAlienAvatar::Need() const {
    return ExperienceFill::Need(CharacterLevelData ? CharacterLevelData->ExpToNextLevel : 0.f);
}

int UIAlienAvatar::Levels() const {
    auto* characters = VortaCharacterManager::Instance();
    // The -1 makes a level of 0 or more count as the highest, so without a character manager the
    // bar is drawn full and no upgrade is offered.
    return characters ? characters->GetMaxCharacterLevel(AlienId()) : -1;
}

// The player's level, not the record's: the two part once the alien has gone up a level.
bool UIAlienAvatar::IsReady() const {
    // Without a player record the level is 0 and the experience 1000, so an alien that has levels
    // and needs 800 counts as ready.
    const int level = PlayerCharacterLevelData ? PlayerCharacterLevelData->Level : 0;
    return level < Levels() && Exp() >= Need();
}

void UIAlienAvatar::InitCharacterData() {
    if (!CharacterLevelData) return;
    // Empty ids write the plain defence first; the equipped item's bonus, if there is one, is
    // written over it at the end of this method.
    SetAvatarPoints("", "", false);
    auto* characters = VortaCharacterManager::Instance();
    auto* languages = VortaLanguageManager::Instance();
    if (AlienName && characters && languages)
        languages->ChangeTextValue(characters->GetNameOfCharacter(AlienId()).value_or(""),
                                   AlienName.Get(), false);
    if (!ItemImage) return;
    if (auto item = EquippedItemImage::Show(ItemImage.Get(), PlayerCharacterLevelData.get()))
        SetAvatarPoints(item->Id, AlienId(), true);
}

// Level and attack are refreshed on every call with a level record, whatever the item; the ids and
// the flag affect only the defence text.
void UIAlienAvatar::SetAvatarPoints(const std::string& itemID, const std::string& alienID,
                                    bool equiped) {
    if (!CharacterLevelData) return;
    if (Level && PlayerCharacterLevelData)
        Level->SetText(std::to_string(PlayerCharacterLevelData->Level));
    if (HitPoints) HitPoints->SetText(std::to_string(CharacterLevelData->Attack));
    if (!HealthPoints) return;
    if (itemID.empty() || alienID.empty()) {
        HealthPoints->SetText(std::to_string(CharacterLevelData->Defense));
        return;
    }
    auto item = FindItem(itemID);
    // The selection event reaches each subscribed portrait, so one showing a different alien drops
    // out here and keeps its defence.
    if (!item || alienID != AlienId()) return;
    // Other item types do not change defence, so the number stays and only the colour is set.
    if (item->Type != static_cast<int>(PlexaRunnerEngine::ItemType::Defence)) {
        HealthPoints->SetColor(kUnequipped);
        return;
    }
    HealthPoints->SetColor(equiped ? kEquipped : kUnequipped);
    // A defence of 20 with an item of quantity 5 reads 25 when equipped and 20 when taken off.
    HealthPoints->SetText(
        std::to_string(CharacterLevelData->Defense + (equiped ? item->Quantity : 0)));
}

void UIAlienAvatar::FillExperienceBar(float finalExp) {
    // Stored before anything else because ShowExperienceComplete reads the gain from this field,
    // not from an argument.
    FinalExp = finalExp;
    if (!CharacterLevelData) return;
    // With 300 of 400 experience and a gain of 100, both bars are set to 0.5 and EndFill to 0.75.
    // At the highest level, or without a positive gain, StartToFill is not set.
    if (ExperienceFill::StartGain(ExperienceBar.Get(), LastExperienceBar.Get(),
                                  CharacterLevelData->Level >= Levels(), Exp(), Need(), finalExp,
                                  StartFill, EndFill) == ExperienceFill::Gain::Growing) {
        StartToFill = true;
        ShowExperienceComplete();
    }
    // Passing the same gain as offset puts the bars at the starting share again, so the growth
    // begun above is not cut short; the call also refreshes the level-up mark.
    CheckExperienceCompleted(finalExp);
}

void UIAlienAvatar::ShowExperienceComplete() {
    UILevelCompleteExperienceElementController* gain = ExperienceController.Get();
    if (!gain) return;
    gain->transform()->SetPosition(transform()->position());
    gain->InitAlienExp(this, FinalExp, Sprite.Get());
}

void UIAlienAvatar::CheckExperienceCompleted(float offset) {
    if (!CharacterLevelData) return;
    // Leaves before the level-up mark, so neither ReadyToUpgrade nor the mark changes at the
    // highest level.
    if (CharacterLevelData->Level >= Levels()) {
        if (ExperienceBar) ExperienceBar->SetFillAmount(1.f);
        return;
    }
    if (!ExperienceBar) return;
    // Share is not limited itself: 500 of 400 gives 1.25, held to 1, and 0 experience with an
    // offset of 1 falls below zero, held to 0.
    const float fill = std::clamp(ExperienceFill::Share(Exp(), Need(), offset), 0.f, 1.f);
    if (LastExperienceBar) LastExperienceBar->SetFillAmount(fill);
    ExperienceBar->SetFillAmount(fill);
    // ReadyToUpgrade is refreshed here only when the bar and the mark both exist; SetExperience
    // refreshes it without either.
    if (!LevelUpImage) return;
    ReadyToUpgrade = IsReady();
    LevelUpImage->gameObject()->SetActive(ReadyToUpgrade);
}

// Recomputes only the flag from the records, touches no widget and ignores the offset.
void UIAlienAvatar::SetExperience(float /*offset*/) {
    if (CharacterLevelData && CharacterLevelData->Level < Levels()) ReadyToUpgrade = IsReady();
}

void UIAlienAvatar::UpgradeAlien(bool showPopup) {
    auto* characters = VortaCharacterManager::Instance();
    if (characters && PlayerCharacterLevelData) {
        // The lookup uses the player's level, not the level record's; when it finds no record the
        // alien is not moved up.
        auto next = characters->GetLevelData(PlayerCharacterLevelData->Level, AlienId());
        if (next) characters->GoUpLevel(next, AlienId());
    }
    ReadyToUpgrade = false;
    // A gain of 1 is positive, so below the highest level this takes the growing path and also
    // starts the pop-in with 1 as its amount.
    FillExperienceBar(1.f);
    if (showPopup) ShowAlienUpgraded();
}

void UIAlienAvatar::ShowAlienUpgraded() {
    // The list is static state of the pop-up's controller, so it is filled before the pop-up is
    // asked to show.
    UIUpgradeItemCompleteController::SetCharactersUpgradeList({AlienId()}, false);
    if (auto* popUps = VortaPopUpManager::Instance())
        popUps->Show(static_cast<int>(VortaPopUpType::UpgradeItemComplete), false);
}

}  // namespace Vorta
