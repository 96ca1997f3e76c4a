#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/aliens/CharacterAvatarData.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/ui/hud/UIHUDCharacterPortraitController.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

inline std::string Lower(std::string id) {
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return id;
}

// The packaged picture name a character's records use: its id in lower case, the human form's
// for the hero.
inline std::string PictureName(const std::string& id) {
    return id == "Kade" ? "vorta" : Lower(id);
}

// The HUD's character portrait with a record for each id, over an avatar manager whose HUD and
// transformation pictures are the packaged "hud_<picture name>" and "transformation_<...>"
// sprites.
inline UIHUDCharacterPortraitController* AddPortrait(platform::testing::TestWorld& world,
                                                     const std::vector<std::string>& ids) {
    auto* avatars = world.Create("Avatars")->AddComponent<CharacterAvatarManager>();
    auto* portrait = world.Create("Portrait")->AddComponent<UIHUDCharacterPortraitController>();
    portrait->Portrait = portrait->gameObject()->AddComponent<platform::Image>();
    for (const std::string& id : ids) {
        const std::string lower = PictureName(id);
        auto* record = world.Create(id, avatars->gameObject())->AddComponent<CharacterAvatarData>();
        record->CharacterId = id;
        record->HUDAvatar = {SpriteAtlas::HUD, "hud_" + lower};
        record->TransformationAvatar = {SpriteAtlas::HUD, "transformation_" + lower};
        avatars->AvatarsData.push_back(record);
        portrait->CharacterPortraits.push_back({id, CharacterAvatarType::HUD});
    }
    avatars->Init(true);
    return portrait;
}

// The name of the picture the portrait shows; "(none)" without one.
inline std::string Shown(const UIHUDCharacterPortraitController* portrait) {
    const platform::Sprite* sprite = portrait->Portrait->overrideSprite();
    return sprite ? sprite->name() : "(none)";
}

}  // namespace Vorta::testing
