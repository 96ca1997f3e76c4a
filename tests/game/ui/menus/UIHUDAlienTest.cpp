/*
 * Checks how an alien portrait picks its picture, whether it can be tapped and how opaque it is.
 * The fixture spawns a hero, sets its team, registers pictures and switches one alien off;
 * Portrait then builds a wired portrait and initialises it. A single table test runs portraits of
 * different ids and avatar types through that path and reads the result from the image and the
 * button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/aliens/TransformationManager.h"
#include "game/flow/AliensConfigData.h"
#include "game/flow/VortaConfigManager.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerController.h"
#include "game/ui/hud/HudPortrait.h"
#include "game/ui/menus/UIHUDAlien.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Vorta::testing {
namespace {

// Alien portraits over the hero's device, whose team is the ice, fire and speed aliens, with
// the thorn alien switched off in the configuration.
class AlienPortraits : public ::testing::Test {
  protected:
    AlienPortraits() {
        track.SpawnHero();
        track.hero->TransformationManager->CharactersTeam = {"Crystallor", "Pyrokin", "Dashrex"};
        AddPortrait(track.world, {"Crystallor", "Thornak", "Quadrox"});
        auto aliens = std::make_shared<AliensConfigData>();
        aliens->SetState("Thornak", false);
        VortaConfigManager::Instance()->AliensConfig = aliens;
    }
    // The fields are filled in before Init, which works from them. The avatar is deliberately left
    // unassigned: Init has to find it among the children.
    UIHUDAlien* Portrait(const std::string& id, CharacterAvatarType type) {
        platform::GameObject* root = track.world.Create(id);
        auto* alien = root->AddComponent<UIHUDAlien>();
        alien->CharacterDataId = id;
        alien->AvatarType = type;
        alien->AlienLockImage = &lock;
        alien->AlienButton = root->AddComponent<platform::Button>();
        auto* avatar = track.world.Create("Avatar", root)->AddComponent<UIAlienAvatar>();
        avatar->Avatar = avatar->gameObject()->AddComponent<platform::Image>();
        alien->Init(true);
        return alien;
    }
    // A portrait without a sprite gets a name of its own, so the table can expect a missing
    // picture.
    static std::string Picture(const UIHUDAlien* alien) {
        const platform::Sprite* sprite = alien->Avatar->Avatar->sprite();
        return sprite ? sprite->name() : "(none)";
    }

    HeroTrack track;
    platform::Sprite lock{"lock", "team", {}};
};

TEST_F(AlienPortraits, ShowTheirPictureTheLockWhenSwitchedOffAndDimTeamMembers) {
    struct Case {
        std::string id;
        CharacterAvatarType type;
        std::string picture;
        bool tappable;
        float alpha;
    };
    using T = CharacterAvatarType;
    // Dimming needs both a team member and the little team selection: Crystallor is at 0.4 there
    // but at 1 as a transformation, and Quadrox, outside the team, stays at 1. Only the
    // switched-off Thornak shows the lock and cannot be tapped; an unknown id merely has no
    // picture.
    const std::vector<Case> cases = {
        {"Crystallor", T::Transformation, "transformation_crystallor", true, 1.f},
        {"Crystallor", T::TeamSelectionLittle, "(none)", true, 0.4f},  // no such picture
        {"Quadrox", T::TeamSelectionLittle, "(none)", true, 1.f},
        {"Thornak", T::Transformation, "lock", false, 1.f},
        {"Nobody", T::HUD, "(none)", true, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " as " + std::to_string(int(c.type)));
        UIHUDAlien* alien = Portrait(c.id, c.type);
        ASSERT_TRUE(alien->Avatar) << "found among its children";
        EXPECT_TRUE(alien->Avatar->IsInitialized());
        EXPECT_EQ(Picture(alien), c.picture);
        EXPECT_EQ(alien->AlienButton->interactable(), c.tappable);
        EXPECT_FLOAT_EQ(alien->Avatar->Avatar->color().a, c.alpha);
    }
}

}  // namespace
}  // namespace Vorta::testing
