/*
 * Checks the packaged character models, and one alien's animated material, against the game's real
 * resources. The first test finds the models by scanning the resource folder, copies each one and
 * follows the copy's links to its shadow, sounds and particle effects. It ends by reading the
 * world's log, so a load that merely warned fails as well. The second test puts a rolling alien on
 * a spawned hero and reads the material's speed after each change of state. Because the list comes
 * from the folder, a new model file there is tested without an edit here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/aliens/FootprintFXController.h"
#include "game/aliens/LowEnergyCharacterFXController.h"
#include "game/aliens/RageCharacterSkill.h"
#include "game/aliens/VortaCharacterParticlesController.h"
#include "game/aliens/VortaCharactersSounds.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/aliens/VortaRollosaurGameCharacter.h"
#include "game/aliens/VortaRollosaurRollSpeedController.h"
#include "game/aliens/VortaShadowController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

namespace fs = std::filesystem;
using S = VortaPlayerStateEnum;

// The hero and every alien form he can take.
std::vector<std::string> PlayableModels() {
    // The hero goes in by hand; the scan then covers the files directly in RES_PATH, since
    // directory_iterator does not descend into subfolders.
    const fs::path root(VORTA_TEST_RESOURCES);
    std::vector<std::string> paths{"Hero/Hero"};
    // Each file becomes a path relative to the root, without extension and with forward slashes,
    // the form LoadTemplate is given below: Rollosaur.json in that folder turns into RES_PATH plus
    // "Rollosaur".
    for (const auto& entry :
         fs::directory_iterator(root / PlexaRunnerEngine::GameCharacter::RES_PATH))
        if (entry.path().extension() == ".json")
            paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    // Directory order is unspecified, so sorting gives each run the same sequence; starting at the
    // second entry keeps the hero first.
    std::sort(paths.begin() + 1, paths.end());
    return paths;
}

bool IsHuman(const std::string& id) {
    return id == "Vorta" || id == "VortaHigh";
}

// Whether the character's first skill template is a rage, which plays the rage's effects.
bool HasRageSkill(const std::string& id) {
    // The id and "Skill1" form the template's name, so a rage kept under another suffix would not
    // be noticed and its effects not asked for.
    return platform::Resources::Load<RageCharacterSkill>(
               std::string(PlexaRunnerEngine::CharacterManager::SKILL_PATH) + id + "Skill1") !=
           nullptr;
}

// An empty list has to fail by itself, because the loop would then check nothing and pass.
void ExpectClips(const VortaCharactersSounds::Clips& clips) {
    EXPECT_FALSE(clips.empty());
    for (const auto& clip : clips) EXPECT_NE(clip.Get(), nullptr);
}

// Each model is copied as the game copies it, so every link must lead into the copy.
TEST(CharacterPresentation, EveryPlayableModelCarriesItsShadowSoundsAndEffects) {
    platform::testing::TestWorld world;
    // The parent is switched off before the first copy is made, so the copies stay inactive in the
    // world; the component searches pass true to find them all the same.
    platform::GameObject* shelf = world.Create("Shelf");
    shelf->SetActive(false);
    for (const std::string& path : PlayableModels()) {
        SCOPED_TRACE(path);
        platform::GameObject* model = platform::Resources::LoadTemplate(path);
        // A failed ASSERT leaves the whole test, so models after a broken one are not visited; the
        // traced path names the one at fault.
        ASSERT_NE(model, nullptr);
        platform::GameObject* copy = platform::Object::Instantiate(model, shelf->transform());
        auto* character = copy->GetComponentInChildren<VortaGameCharacter>(true);
        ASSERT_NE(character, nullptr);
        platform::Transform* body = character->transform();

        ASSERT_NE(character->Shadow.Get(), nullptr);
        auto* shadow = character->Shadow->GetComponent<VortaShadowController>();
        ASSERT_NE(shadow, nullptr);
        ASSERT_NE(shadow->ShadowRenderer.Get(), nullptr);
        EXPECT_TRUE(shadow->ShadowRenderer->transform()->IsChildOf(shadow->transform()));
        // Rules out the controller's own object, so the renderer must sit strictly below it.
        EXPECT_NE(shadow->ShadowRenderer->transform(), shadow->transform());

        const VortaCharactersSounds* sounds = character->SoundFxList.Get();
        ASSERT_NE(sounds, nullptr);
        EXPECT_TRUE(sounds->transform()->IsChildOf(body));
        ExpectClips(sounds->CalloutClips);
        ExpectClips(sounds->CalloutClipsNegatives);
        ExpectClips(sounds->SkillClips);
        EXPECT_NE(sounds->GetAudioClipFromStateId(S::Jump), nullptr);

        EXPECT_NE(copy->GetComponentInChildren<FootprintFXController>(true), nullptr);
        // Comparing two conditions catches both errors: an alien without the low energy effect and
        // a human form that has one.
        EXPECT_EQ(copy->GetComponentInChildren<LowEnergyCharacterFXController>(true) != nullptr,
                  !IsHuman(character->Id));

        auto* particles =
            dynamic_cast<VortaCharacterParticlesController*>(character->ParticlesController.Get());
        ASSERT_NE(particles, nullptr);
        std::vector<std::string> effects = {FootprintFXController::DEFAULT_FOOTPRINT_LEFT_NAME,
                                            FootprintFXController::DEFAULT_FOOTPRINT_RIGHT_NAME};
        if (HasRageSkill(character->Id))
            effects.insert(effects.end(), {"rage_explosion", "rage_trail"});
        for (const std::string& id : effects) {
            SCOPED_TRACE(id);
            platform::ParticleSystem* effect = particles->GetParticleInstance(id);
            ASSERT_NE(effect, nullptr);
            // An effect outside this body would mean that the copy still points at the template or
            // at another object.
            EXPECT_TRUE(effect->transform()->IsChildOf(body));
            EXPECT_FALSE(effect->gameObject()->activeSelf());
        }
    }
    // Every field and asset the models name was read.
    for (const auto& line : world.log().Lines())
        EXPECT_LT(line.type, platform::LogType::Warning) << line.text;
}

TEST(CharacterPresentation, TheRollingAliensPackagedStatesSetItsBallsSpeed) {
    HeroTrack track;
    track.SpawnHero();
    platform::GameObject* model = platform::Resources::LoadTemplate(
        std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + "Rollosaur");
    track.hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
    // One frame has to pass first, as the next checks expect the speed controller to be
    // initialized and to hold its material.
    track.world.StepFrames(1);
    auto* rollosaur =
        dynamic_cast<VortaRollosaurGameCharacter*>(track.hero->CurrentCharacter.Get());
    ASSERT_TRUE(rollosaur && rollosaur->SpeedController);
    VortaRollosaurRollSpeedController* speed = rollosaur->SpeedController.Get();
    ASSERT_TRUE(speed->IsInitialized && speed->rollosaurMaterial);
    // The speeds in the table are absolute; with a default of 1, Run must give the default back,
    // Roll twice and Jump half of it.
    EXPECT_FLOAT_EQ(speed->defaultSpeed, 1.f);
    auto current = [&] {
        return speed->rollosaurMaterial->GetFloat(
            VortaRollosaurRollSpeedController::SPEED_PROPERTY);
    };
    struct Case {
        int state;
        float speed;
    };
    // Roll comes first so the speed has to leave 1; Run then shows it returning from 2 to 1 rather
    // than never having moved.
    for (const Case c : {Case{S::Roll, 2.f}, Case{S::Run, 1.f}, Case{S::Jump, 0.5f}}) {
        SCOPED_TRACE(c.state);
        track.hero->ChangeState(c.state);
        // Makes sure the hero accepted the state, so that a refused change is not mistaken for a
        // wrong speed.
        ASSERT_EQ(track.CurrentId(), c.state);
        EXPECT_FLOAT_EQ(current(), c.speed);
    }
}

}  // namespace
}  // namespace Vorta::testing
