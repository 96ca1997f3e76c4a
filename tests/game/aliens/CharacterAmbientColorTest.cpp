/*
 * Checks which renderers take the sky's ambient colour: those of a character, of the hero, of
 * cached alien forms and of the camper with its surroundings. The fixture puts up a single sky
 * with a colour and an on/off flag, then spawns the hero. Each test gives an object two materials,
 * one with the tint property and one without, sets off the tinting and reads the property back.
 * The flag has to be set before the tinting is set off.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "game/aliens/CharacterAmbientColor.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/enemies/Vanhaul.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/services/SkyboxProvider.h"
#include "game/services/VortaSkybox.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Vorta::testing {

// Every environment answers with the one sky the test tunes.
class OneSkyProvider : public SkyboxProvider {
    PLATFORM_TYPE(OneSkyProvider, SkyboxProvider)

  public:
    VortaSkybox* GetSkyboxPrefabByType(SkyboxType /*type*/) override { return sky.Get(); }
    // Until the fixture fills this, the provider answers with null.
    platform::Ref<VortaSkybox> sky;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::OneSkyProvider, "Tests.OneSkyProvider") {}

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

// The three colour channels differ from each other and from white, so a missing tint and swapped
// channels both show up in a comparison.
const platform::Color kDusk{0.8f, 0.4f, 0.2f, 1.f};
const platform::Color kUntinted{1.f, 1.f, 1.f, 1.f};

class CharacterAmbientColorTest : public ::testing::Test {
  protected:
    CharacterAmbientColorTest() : tinted("Toon"), plain("Plain") {
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        // Setting the property is what makes this material tintable. The plain one is left without
        // it, and PlainTouched relies on that.
        tinted.SetColor(CharacterAmbientColor::PROPERTY, kUntinted);
        skies = track.world.Create("Skies")->AddComponent<OneSkyProvider>();
        // The sky is complete before the hero is spawned, so nothing that asks for it during the
        // spawn meets an empty provider.
        skies->sky = track.world.Create("Sky")->AddComponent<VortaSkybox>();
        skies->sky->CharactersAmbientColor = kDusk;
        skies->sky->ApplyAmbientColorToCharacters = true;
        track.SpawnHero();
    }
    // A renderer with a tintable and a plain material under `parent`.
    platform::MeshRenderer* Body(platform::GameObject* parent, bool active = true) {
        platform::GameObject* body = track.world.Create("Body", parent);
        // Switched off before the renderer is added, so a hidden part has not been active with a
        // renderer on it.
        body->SetActive(active);
        auto* renderer = body->AddComponent<platform::MeshRenderer>();
        // The order matters: Tint reads slot 0 and PlainTouched slot 1.
        renderer->SetSharedMaterials({&tinted, &plain});
        return renderer;
    }
    static platform::Color Tint(platform::MeshRenderer* renderer) {
        return renderer->materials()[0]->GetColor(CharacterAmbientColor::PROPERTY);
    }
    // Writing the property would add it to the material, so its presence gives away a tint applied
    // without checking for it first.
    static bool PlainTouched(platform::MeshRenderer* renderer) {
        return renderer->materials()[1]->HasProperty(CharacterAmbientColor::PROPERTY);
    }

    // The materials are declared before the track, so they outlive it: members are destroyed in
    // reverse order, and renderers in the track's world refer to these two.
    platform::Material tinted;
    platform::Material plain;
    HeroTrack track;
    OneSkyProvider* skies = nullptr;
};

TEST_F(CharacterAmbientColorTest, ACharacterTakesTheSkysTintOnEveryPartThatHasIt) {
    // With true first, the second round also shows that the shared material was left alone: its
    // new bodies start from that material and must still be white.
    for (const bool applies : {true, false}) {
        SCOPED_TRACE(applies);
        skies->sky->ApplyAmbientColorToCharacters = applies;
        auto* character = track.world.Create("Alien")->AddComponent<VortaGameCharacter>();
        platform::MeshRenderer* shown = Body(character->gameObject());
        // A part that is switched off must be tinted too, so the search for renderers may not skip
        // inactive objects.
        platform::MeshRenderer* hidden = Body(character->gameObject(), false);
        character->ApplyAmbientColor();
        for (platform::MeshRenderer* part : {shown, hidden}) {
            EXPECT_EQ(Tint(part), applies ? kDusk : kUntinted);
            EXPECT_FALSE(PlainTouched(part));
        }
    }
}

// Only the first renderer of the hero's hierarchy, and only a material with the parameter.
TEST_F(CharacterAmbientColorTest, TheGameplayModeTintsTheHerosFirstRenderer) {
    auto* mode = track.world.Create("Gameplay")->AddComponent<VortaGameplayGameMode>();
    auto* first = track.hero->GetComponentInChildren<platform::Renderer>();
    ASSERT_TRUE(first);
    // The hero's own first renderer takes the test materials so that its tint can be read. The
    // second one, added below him, has to stay white even when the flag is on.
    first->SetSharedMaterials({&tinted, &plain});
    platform::MeshRenderer* second = Body(track.hero->gameObject());
    // Both rounds use the same renderer, so the untinted one goes first: a dusk colour from the
    // other round could still be there.
    for (const bool applies : {false, true}) {
        SCOPED_TRACE(applies);
        skies->sky->ApplyAmbientColorToCharacters = applies;
        mode->ApplyAmbientColor();
        EXPECT_EQ(first->materials()[0]->GetColor(CharacterAmbientColor::PROPERTY),
                  applies ? kDusk : kUntinted);
        EXPECT_FALSE(first->materials()[1]->HasProperty(CharacterAmbientColor::PROPERTY));
        EXPECT_EQ(Tint(second), kUntinted);
    }
}

TEST_F(CharacterAmbientColorTest, CachedAliensAreTintedAndTheHumanFormsAreNot) {
    TransformationManager* device = track.hero->TransformationManager.Get();
    for (const std::string id : {"Quadrox", "KadeHigh"}) {
        SCOPED_TRACE(id);
        platform::GameObject* source =
            platform::Resources::LoadTemplate(std::string(TransformationManager::AliensPath) + id);
        ASSERT_TRUE(source);
        // On the shared template only for this load.
        auto* part = source->AddComponent<platform::MeshRenderer>();
        part->SetSharedMaterials({&tinted, &plain});
        // The loaded form is a copy of the template, so it brings along the part added above, and
        // the tint can be read from it.
        PlexaRunnerEngine::GameCharacter* cached = device->LoadCharacter(id);
        platform::Object::DestroyImmediate(part);
        ASSERT_TRUE(cached);
        auto* copy = cached->GetComponent<platform::MeshRenderer>();
        // The copy still has its renderer after the template's was destroyed, so the two are
        // separate objects.
        ASSERT_TRUE(copy);
        EXPECT_EQ(Tint(copy), id == "KadeHigh" ? kUntinted : kDusk);
    }
}

TEST_F(CharacterAmbientColorTest, TheHeroLeavingTheCamperTakesTheTintThenRuns) {
    auto* camper = track.world.Create("Vanhaul")->AddComponent<Vanhaul>();
    camper->PlayerSpawn = track.world.Create("PlayerSpawn", camper->gameObject())->transform();
    camper->PlayerSpawn->SetPosition({7.5f, HeroTrack::kStandingY, 0.f});
    track.hero->ChangeState(S::Idle);
    // Hangs under the current form, not directly under the hero, so this follows the tint of the
    // form he leaves the camper in.
    platform::MeshRenderer* part = Body(track.hero->CurrentCharacter->gameObject());
    track.hero->ChangeState(S::LeaveVanhaul);
    EXPECT_EQ(Tint(part), kUntinted);
    // Entering LeaveVanhaul is not enough, as the part is still white at that point. Both the tint
    // and the run come after this event.
    PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Raise(nullptr);
    track.world.StepSeconds(1.0);
    ASSERT_EQ(track.CurrentId(), S::Run);
    EXPECT_EQ(Tint(part), kDusk);
}

TEST_F(CharacterAmbientColorTest, TheCamperTintsItselfAndWhatItStandsIn) {
    platform::MeshRenderer* around = Body(nullptr);
    auto* camper = track.world.Create("Vanhaul", around->gameObject())->AddComponent<Vanhaul>();
    // The camper has no renderer of its own yet, so the search goes up to the object it stands
    // under.
    camper->ApplyAmbientColor();
    EXPECT_EQ(Tint(around), kDusk);

    // Its own body comes first: then the stand is left alone.
    around->materials()[0]->SetColor(CharacterAmbientColor::PROPERTY, kUntinted);
    // The stand has just been set back to white, so a dusk colour found on it below could come
    // only from the second call.
    platform::MeshRenderer* body = Body(camper->gameObject());
    camper->ApplyAmbientColor();
    EXPECT_EQ(Tint(body), kDusk);
    EXPECT_EQ(Tint(around), kUntinted);
}

}  // namespace
}  // namespace Vorta::testing
