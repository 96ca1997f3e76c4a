/*
 * Fills the alien information panel for one character id. Init looks up two independent sources,
 * the info set loaded from resources and the player's record, and keeps both results in fields.
 * The info record feeds the texts and pictures through ShowInfo, while the player record feeds the
 * level and the equipped item, so either half can be shown without the other.
 */
#include "game/ui/menus/UIAlienCharacterInfo.h"

#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/aliens/CharactersDataInfo.h"
#include "game/aliens/VortaCharactersDataInfoSet.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/ui/menus/EquippedItemImage.h"
#include "game/ui/menus/LocalizedText.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIAlienCharacterInfo, "Vorta.UIAlienCharacterInfo") {
    using Vorta::UIAlienCharacterInfo;
    type.Field("AlienDescriptionText", &UIAlienCharacterInfo::AlienDescriptionText);
    type.Field("AlienSkillText", &UIAlienCharacterInfo::AlienSkillText);
    type.Field("AlienGateText", &UIAlienCharacterInfo::AlienGateText);
    type.Field("LevelText", &UIAlienCharacterInfo::LevelText);
    type.Field("AlienSkillInfoImage", &UIAlienCharacterInfo::AlienSkillInfoImage);
    type.Field("AlienGateImage", &UIAlienCharacterInfo::AlienGateImage);
    type.Field("AlienSkillCardImage", &UIAlienCharacterInfo::AlienSkillCardImage);
    type.Field("ItemEquippedImage", &UIAlienCharacterInfo::ItemEquippedImage);
}

namespace Vorta {

namespace {

void SetSprite(platform::Image* image, platform::Sprite* sprite) {
    // A record without a picture keeps the image's earlier sprite instead of blanking it.
    if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

void UIAlienCharacterInfo::Init(const std::string& characterID) {
    CharacterID = characterID;
    auto* set = platform::Resources::Load<VortaCharactersDataInfoSet>(INFO_SET_PATH);
    // A set that fails to load is treated like an alien without a record.
    AlienData = set ? set->GetCharacterData(characterID) : nullptr;
    auto* characters = VortaCharacterManager::Instance();
    PlayerCharacterLevelData =
        characters ? characters->GetPlayerCharacterLevelData(characterID) : nullptr;
    // ShowInfo reads AlienData without checking it, so this test must stay in front of the call.
    if (AlienData) ShowInfo();
    // Runs even without a player record, because a null record is what hides the item image left
    // by the previous alien.
    EquippedItemImage::Show(ItemEquippedImage.Get(), PlayerCharacterLevelData.get());
    if (LevelText && PlayerCharacterLevelData)
        LevelText->SetText(std::to_string(PlayerCharacterLevelData->Level));
}

void UIAlienCharacterInfo::ShowInfo() {
    LocalizedText::SetById(AlienDescriptionText.Get(), AlienData->CharacterDescriptionKey);
    // The gate text uses one fixed key for all aliens; only the gate picture comes from the
    // record.
    LocalizedText::SetById(AlienGateText.Get(), GATE_INFO_KEY);
    SetSprite(AlienGateImage.Get(), AlienData->GateImage());
    LocalizedText::SetById(AlienSkillText.Get(), AlienData->CharacterSkillDescriptionKey);
    SetSprite(AlienSkillInfoImage.Get(), AlienData->SkillImage());
    // The skill's picture is shown twice, in the info area and on the card.
    SetSprite(AlienSkillCardImage.Get(), AlienData->SkillImage());
}

}  // namespace Vorta
