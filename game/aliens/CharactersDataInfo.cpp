/*
 * Registers one character's text keys and picture names, and turns three of those names into
 * sprites on demand. The getters share one pattern: a sprite already held is returned at once,
 * otherwise the name is looked up and the result kept. Changing a name after its sprite was found
 * therefore has no effect on the getter.
 */
#include "game/aliens/CharactersDataInfo.h"

#include "game/services/SpriteAtlas.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CharactersDataInfo, "Vorta.CharactersDataInfo") {
    using Vorta::CharactersDataInfo;
    type.Field("CharactedID", &CharactersDataInfo::CharactedID);
    type.Field("CharacterDescriptionKey", &CharactersDataInfo::CharacterDescriptionKey);
    type.Field("CharacterSkillDescriptionKey", &CharactersDataInfo::CharacterSkillDescriptionKey);
    type.Field("CharacterSkillImage", &CharactersDataInfo::CharacterSkillImage);
    type.Field("CharacterGateImage", &CharactersDataInfo::CharacterGateImage);
    type.Field("CharacterUpgradePose", &CharactersDataInfo::CharacterUpgradePose);
    type.Field("CharacterSkillUpgradedImage01", &CharactersDataInfo::CharacterSkillUpgradedImage01);
}

namespace Vorta {

namespace {

// `cache` is the caller's own member, filled in place. While there is no provider, or the lookup
// yields nothing, it stays empty and the next call tries again.
platform::Sprite* AtlasSprite(platform::Ref<platform::Sprite>& cache, SpriteAtlas atlas,
                              const std::string& name) {
    if (!cache && !name.empty())
        if (SpriteProvider* provider = SpriteProvider::Instance())
            cache = provider->GetAtlasSprite(atlas, name);
    return cache.Get();
}

}  // namespace

platform::Sprite* CharactersDataInfo::SkillImage() {
    return AtlasSprite(skillImage_, SpriteAtlas::HUD, CharacterSkillImage);
}

platform::Sprite* CharactersDataInfo::GateImage() {
    return AtlasSprite(gateImage_, SpriteAtlas::TeamSelection, CharacterGateImage);
}

platform::Sprite* CharactersDataInfo::UpgradePoseImage() {
    // The name is appended directly to the folder, whose constant already ends in a slash: "Pose"
    // loads "UI/CharactersPose/Pose".
    if (!upgradePoseImage_ && !CharacterUpgradePose.empty())
        upgradePoseImage_ =
            platform::Resources::Load<platform::Sprite>(UPGRADE_POSE_PATH + CharacterUpgradePose);
    return upgradePoseImage_.Get();
}

}  // namespace Vorta
