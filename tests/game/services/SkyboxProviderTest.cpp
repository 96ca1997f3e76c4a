/*
 * Turns level numbers and level names into sky environments, then checks the skybox object made
 * for them: its place in the world, its fog, its ambience volume and its material tints. The
 * fixture swaps the provider's list for two entries, one that can be built and one that cannot, so
 * success and failure both run on small test data. Control passes from the provider to a
 * VortaSkybox and then to its Init, which has to run before fog or sound is checked. Fog colour is
 * global render state, so it can be read without the skybox that set it. The last test leaves the
 * fixture aside and reads the gameplay scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/GameSettings.h"
#include "game/services/SkyboxProvider.h"
#include "game/services/VortaSkybox.h"
#include "game/ui/menus/UISettingsOptionController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

class SkyboxProviderTest : public ::testing::Test {
  protected:
    SkyboxProviderTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "services") {
        provider = SkyboxProvider::Instance();
        // City names a template that can be built and sits 20 ahead on z; Desert names one that
        // yields no skybox. The other types have no entry at all, which gives lookups a second way
        // to fail.
        provider->SkyboxPaths =
            std::vector<SkyboxData>{{SkyboxType::City, "Sky_City", {0.f, 0.f, 20.f}},
                                    {SkyboxType::Desert, "Sky_Missing", {0.f, 0.f, 10.f}}};
    }

    platform::testing::TestWorld world;
    SkyboxProvider* provider = nullptr;
};

TEST_F(SkyboxProviderTest, TheLevelNumberChoosesTheEnvironment) {
    // The pairs sit on both sides of each border, so a range shifted by one shows up: 30 is still
    // Main and 31 is City, 60 is City and 61 is Desert. The tested numbers outside the ranges, -3,
    // 0 and 121, fall back to Main.
    const std::vector<std::pair<int, SkyboxType>> cases = {
        {-3, SkyboxType::Main},        {0, SkyboxType::Main},          {30, SkyboxType::Main},
        {31, SkyboxType::City},        {60, SkyboxType::City},         {61, SkyboxType::Desert},
        {75, SkyboxType::Desert},      {76, SkyboxType::Cave},         {90, SkyboxType::Cave},
        {91, SkyboxType::DesertNight}, {105, SkyboxType::DesertNight}, {106, SkyboxType::CityNight},
        {120, SkyboxType::CityNight},  {121, SkyboxType::Main}};
    for (const auto& [level, type] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(provider->GetTypeByLevel(level), type);
    }
}

TEST_F(SkyboxProviderTest, ACitySkyboxIsMadeUnderItsContainerAndKeepsAheadOfTheHero) {
    platform::GameObject* hero = world.Create("Hero");
    // The name carries level 31, the first City level, so the "Sky_City" entry and its offset of
    // 20 are used.
    VortaSkybox* skybox = provider->GetSkyboxInstance("LVL_0031");

    ASSERT_TRUE(skybox);
    EXPECT_EQ(skybox->gameObject()->name(), "Sky_City");
    ASSERT_TRUE(skybox->transform()->parent());
    EXPECT_EQ(skybox->transform()->parent()->gameObject()->name(), "_Skybox");
    EXPECT_FLOAT_EQ(skybox->Offset.z, 20.f);

    skybox->Init(true);
    skybox->TargetTransform = hero->transform();
    EXPECT_FLOAT_EQ(platform::RenderSettings::fogColor().g, 0.3f);
    // The hero moves on all three axes, but the skybox follows on z only: 500 plus the offset 20
    // gives 520, while x and y stay 0. The position is updated by a frame, so one has to be
    // stepped before reading it.
    hero->transform()->SetPosition({2.f, 1.f, 500.f});
    world.StepFrames(1);
    const platform::Vector3 at = skybox->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.f);
    EXPECT_FLOAT_EQ(at.y, 0.f);
    EXPECT_FLOAT_EQ(at.z, 520.f);
}

TEST_F(SkyboxProviderTest, NoEntryOrNoTemplateMeansNoSkyboxAndNoFogChange) {
    const platform::Color fog = platform::RenderSettings::fogColor();
    // Level 1 is Main, which has no entry; level 70 is Desert, whose template does not exist; the
    // last two names hold no number. All four must end in a null skybox.
    for (const char* level : {"LVL_0001", "LVL_0070", "", "Forest"}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(provider->GetSkyboxInstance(level), nullptr);
    }
    EXPECT_FLOAT_EQ(platform::RenderSettings::fogColor().r, fog.r);
}

TEST_F(SkyboxProviderTest, TheSoundToggleSetsTheAmbienceAtOnceAndOthersTakeTheSavedSwitch) {
    auto settings = PlexaRunnerEngine::GameManager::Instance()->Settings();
    ASSERT_TRUE(settings);
    // Switched on before Init, because the ambience volume checked below depends on the saved
    // switch.
    settings->SoundEnabled = true;
    VortaSkybox* skybox = provider->GetSkyboxInstance("LVL_0031");
    ASSERT_TRUE(skybox);
    skybox->Init(true);
    platform::AudioSource* ambience = skybox->audiosource.Get();
    ASSERT_TRUE(ambience);
    EXPECT_FLOAT_EQ(ambience->volume(), VortaSkybox::AMBIENCE_VOLUME);

    // Each toggle gets an object of its own. The skybox tells them apart by Type when the event
    // hands it the toggle.
    const auto option = [this](UISettingOptionType type) {
        auto* toggle = world.Create("Option")->AddComponent<UISettingsOptionController>();
        toggle->Type = type;
        return toggle;
    };
    UISettingsOptionController* sound = option(UISettingOptionType::Sound);
    UISettingsOptionController* music = option(UISettingOptionType::Music);
    // isOn travels with the event and savedSound is what the settings hold. They are opposite in
    // every case, so the resulting volume reveals which of the two the skybox listened to: the
    // event for the sound toggle, the settings for the music toggle.
    struct Case {
        const char* name;
        UISettingsOptionController* toggle;
        bool isOn;
        bool savedSound;
        float volume;
    };
    const Case cases[] = {
        {"sound off", sound, false, true, 0.f},
        {"sound on, before it is saved", sound, true, false, VortaSkybox::AMBIENCE_VOLUME},
        {"music: the saved switch, off", music, true, false, 0.f},
        {"music: the saved switch, on", music, false, true, VortaSkybox::AMBIENCE_VOLUME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved switch has to be in place before the event, since the skybox reads it while
        // handling Raise. No frame is stepped before the volume is checked, so the change must
        // happen within the call.
        settings->SoundEnabled = c.savedSound;
        UISettingsOptionController::OnSettingOptionChanged.Raise(c.toggle, c.isOn);
        EXPECT_FLOAT_EQ(ambience->volume(), c.volume);
    }
    // A disabled skybox no longer listens.
    skybox->SetEnabled(false);
    // The last case left the ambience at AMBIENCE_VOLUME, so a skybox that still listened would
    // drop to 0 here.
    UISettingsOptionController::OnSettingOptionChanged.Raise(sound, false);
    EXPECT_FLOAT_EQ(ambience->volume(), VortaSkybox::AMBIENCE_VOLUME);

    // Without an ambience source only the fog is set.
    auto* bare = world.Create("Bare")->AddComponent<VortaSkybox>();
    bare->FogColor = {0.7f, 0.1f, 0.1f, 1.f};
    bare->Init(true);
    // This component is still enabled, so the event reaches it while its audiosource is empty, and
    // the handler has to cope with that.
    UISettingsOptionController::OnSettingOptionChanged.Raise(sound, true);
    EXPECT_FLOAT_EQ(platform::RenderSettings::fogColor().r, 0.7f);
    EXPECT_FALSE(bare->audiosource);
}

TEST_F(SkyboxProviderTest, TintsReachOnlyTheListedMaterialsThatHaveTheParameter) {
    const platform::Color white{1.f, 1.f, 1.f, 1.f};
    const platform::Color sand{0.9f, 0.7f, 0.4f, 1.f};
    const platform::Color night{0.2f, 0.2f, 0.5f, 1.f};
    platform::Material rock;
    platform::Material glass;
    platform::Material skin;
    auto* skybox = world.Create("Sky")->AddComponent<VortaSkybox>();
    // The null between the two materials checks that an empty slot is skipped and does not end the
    // walk over the list.
    skybox->GenericMaterials = {&rock, nullptr, &glass};
    skybox->CharacterMaterials = {&skin};
    skybox->GenericAmbientColor = sand;
    skybox->CharactersAmbientColor = night;
    // In the case with an empty environment parameter the rock stays white while the skin still
    // takes the night colour, so the character tint does not depend on the environment's parameter
    // name.
    struct Case {
        const char* name;
        bool generic;
        bool characters;
        const char* genericParameter;
        bool rockTinted;
        bool skinTinted;
    };
    const Case cases[] = {
        {"both switched off", false, false, "_AmbientTint", false, false},
        {"the environment only", true, false, "_AmbientTint", true, false},
        {"the characters only", false, true, "_AmbientTint", false, true},
        {"no environment parameter", true, true, "", false, true},
        {"a parameter the rock lacks", true, false, "_RimColor", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tint stays in the material, so both go back to white or the result of one case would
        // leak into the next.
        rock.SetColor("_AmbientTint", white);
        skin.SetColor("_AmbientTint", white);
        skybox->ApplyGenericAmbientColor = c.generic;
        skybox->ApplyAmbientColorToCharacters = c.characters;
        skybox->GenericAmbientColorMaterialParameterName = c.genericParameter;
        skybox->ApplyAmbientColor();
        EXPECT_EQ(rock.GetColor("_AmbientTint"), c.rockTinted ? sand : white);
        EXPECT_EQ(skin.GetColor("_AmbientTint"), c.skinTinted ? night : white);
        // Tinting must not add a parameter to a material that lacks it: glass never gets
        // "_AmbientTint" and rock never gets "_RimColor", although both names are asked for.
        EXPECT_FALSE(glass.HasProperty("_AmbientTint"));
        EXPECT_FALSE(rock.HasProperty("_RimColor"));
    }
}

// The gameplay scene's provider has a packaged skybox for every environment a level can get,
// each one seen in the world with a colour, its fog and a looping ambience.
TEST(PackagedSkyboxes, TheGameplaySceneHasASkyboxForEveryEnvironmentOfTheLevels) {
    // No test data folder and no hand-written list here: the provider's entries come from the
    // scene that is loaded next.
    platform::testing::TestWorld world;
    ASSERT_FALSE(world.LoadScene("Scenes/Gameplay").empty());
    SkyboxProvider* provider = SkyboxProvider::Instance();
    ASSERT_TRUE(provider && provider->SkyboxPaths);
    for (const SkyboxType type :
         {SkyboxType::Main, SkyboxType::City, SkyboxType::Desert, SkyboxType::Cave,
          SkyboxType::DesertNight, SkyboxType::CityNight}) {
        SCOPED_TRACE(static_cast<int>(type));
        const SkyboxData* entry = provider->GetSkyboxData(type);
        ASSERT_TRUE(entry);
        // The offset is added to the followed object's z, so a positive value keeps the sky ahead
        // of the hero.
        EXPECT_GT(entry->Offset.z, 0.f);
        VortaSkybox* sky = provider->GetSkyboxPrefabByType(type);
        ASSERT_TRUE(sky);
        auto* ambience = sky->GetComponent<platform::AudioSource>();
        ASSERT_TRUE(ambience);
        EXPECT_TRUE(ambience->loop());
        EXPECT_TRUE(ambience->clip());
        auto* backdrop = sky->GetComponentInChildren<platform::Renderer>(true);
        ASSERT_TRUE(backdrop);
        EXPECT_NE(backdrop->mesh(), platform::PrimitiveMesh::None);
        ASSERT_TRUE(backdrop->sharedMaterial());
        EXPECT_TRUE(sky->ApplyGenericAmbientColor);
        ASSERT_FALSE(sky->GenericMaterials.empty());
        // A material without the named parameter is left untouched, so the tint switch checked
        // above would have no effect on this one if the name did not match.
        EXPECT_TRUE(
            sky->GenericMaterials[0]->HasProperty(sky->GenericAmbientColorMaterialParameterName));
    }
}

}  // namespace
}  // namespace Vorta
