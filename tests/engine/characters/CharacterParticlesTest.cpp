/*
 * Checks how a character's particle and trail entries are looked up by id and turned into
 * something that can play. The fixture fills one controller's list with entries of different
 * kinds, and the tests then query that controller. An effect not marked as a prefab is handed out
 * itself, while a marked one is cloned on first request and the same clone returned afterwards.
 * Trails follow the same rule, but through their own configuration component rather than the
 * controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterParticleConfig.h"
#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"
#include "PlexaRunnerEngine/characters/CharacterTrailConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

// A character with a scene effect, a template effect, an effect-less entry and a trail.
class CharacterParticles : public ::testing::Test {
  protected:
    // The controller must exist before the first Config call, which appends to its list. The order
    // of the calls is the order of the entries, so the second "scene" comes after the first and
    // must lose to it.
    CharacterParticles() {
        character = world.Create("Character");
        controller = character->AddComponent<CharacterParticlesController>();
        scene = Config("scene", world.Create("SceneEffect", character));
        platform::GameObject* shelf = world.Create("Shelf");
        shelf->SetActive(false);
        prefab = Config("prefab", world.Create("TemplateEffect", shelf));
        prefab->IsPrefab = true;
        Config("", world.Create("NoId", character));
        // Built by hand because Config always attaches a particle system, and this entry has to
        // lack one.
        empty = character->AddComponent<CharacterParticleConfig>();
        empty->Id = "empty";
        controller->ParticleConfigs.push_back(empty);
        controller->ParticleConfigs.push_back(nullptr);
        Config("scene", world.Create("LaterScene", character));
    }

    // Switches the effect off before registering it, so an active effect later on proves that
    // PlayParticle activated it.
    CharacterParticleConfig* Config(const std::string& id, platform::GameObject* effect) {
        effect->SetActive(false);
        auto* config =
            world.Create("Config_" + id, character)->AddComponent<CharacterParticleConfig>();
        config->Id = id;
        config->Particle = effect->AddComponent<platform::ParticleSystem>();
        controller->ParticleConfigs.push_back(config);
        return config;
    }

    platform::testing::TestWorld world;
    platform::GameObject* character = nullptr;
    CharacterParticlesController* controller = nullptr;
    CharacterParticleConfig* scene = nullptr;
    CharacterParticleConfig* prefab = nullptr;
    CharacterParticleConfig* empty = nullptr;
};

TEST_F(CharacterParticles, TheFirstEntryOfAnIdIsFoundAndMissingOnesGiveNone) {
    struct Case {
        std::string id;
        CharacterParticleConfig* config;
    };
    // "Scene" differs from "scene" only in case and must find nothing, so ids are matched exactly.
    const std::vector<Case> cases = {
        {"scene", scene}, {"prefab", prefab}, {"empty", empty}, {"", nullptr}, {"Scene", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(controller->GetParticleConfig(c.id), c.config);
    }
    EXPECT_EQ(controller->GetParticleInstance("scene"), scene->Particle.Get());
    EXPECT_EQ(controller->GetParticleInstance("empty"), nullptr);
    EXPECT_EQ(controller->GetParticleInstance("missing"), nullptr);
    EXPECT_EQ(controller->PlayParticle("empty"), nullptr);
    EXPECT_EQ(controller->PlayParticle("missing"), nullptr);
    // "scene" was found above, so a null result now shows that the lookup reads the current list
    // and not an earlier answer.
    controller->ParticleConfigs.clear();
    EXPECT_EQ(controller->GetParticleConfig("scene"), nullptr);
}

TEST_F(CharacterParticles, ATemplateIsClonedOnceUnderItsConfigurationAndPlayed) {
    platform::ParticleSystem* clone = controller->GetParticleInstance("prefab");
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, prefab->Particle.Get());
    EXPECT_TRUE(clone->transform()->IsChildOf(prefab->transform()));
    EXPECT_EQ(controller->GetParticleInstance("prefab"), clone);

    // Playing goes through the same clone that GetParticleInstance returned, and the template
    // itself stays stopped.
    EXPECT_EQ(controller->PlayParticle("prefab"), clone);
    EXPECT_TRUE(clone->gameObject()->activeSelf());
    EXPECT_TRUE(clone->isPlaying());
    EXPECT_FALSE(prefab->Particle->isPlaying());

    platform::ParticleSystem* own = controller->PlayParticle("scene");
    ASSERT_EQ(own, scene->Particle.Get());
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_TRUE(own->isPlaying());
}

TEST_F(CharacterParticles, ATrailTemplateIsClonedOnceAndASceneTrailUsedAsItIs) {
    auto* trailConfig = world.Create("Trail", character)->AddComponent<CharacterTrailConfig>();
    EXPECT_EQ(trailConfig->GetTrailInstance(), nullptr);
    auto* trail = world.Create("TrailRenderer", character)->AddComponent<platform::TrailRenderer>();
    trailConfig->Trail = trail;
    EXPECT_EQ(trailConfig->GetTrailInstance(), trail);

    // The same component has already returned the scene trail, so setting the flag now also shows
    // that the earlier result isn't reused in place of a clone.
    trailConfig->IsPrefab = true;
    platform::TrailRenderer* clone = trailConfig->GetTrailInstance();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, trail);
    EXPECT_TRUE(clone->transform()->IsChildOf(trailConfig->transform()));
    EXPECT_EQ(trailConfig->GetTrailInstance(), clone);
}

}  // namespace
}  // namespace PlexaRunnerEngine
