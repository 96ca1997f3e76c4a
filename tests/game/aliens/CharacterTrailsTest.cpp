/*
 * Follows the attack trail from a character through its particles controller and trail
 * configuration to the renderer itself. One test copies the playable models found on disk and
 * checks that the trail belongs to the copy and starts hidden. The other sends a spawned hero
 * through a left attack and watches the trail appear and go. Both look the trail up through the
 * same helper, where a missing link gives null.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"
#include "PlexaRunnerEngine/characters/CharacterTrailConfig.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

namespace fs = std::filesystem;
using S = VortaPlayerStateEnum;

constexpr const char* kTrailId = "attack_trail";

// The hero and every alien form he can take.
std::vector<std::string> PlayableModels() {
    const fs::path root(VORTA_TEST_RESOURCES);
    std::vector<std::string> paths{"Hero/Hero"};
    // Directory order is unspecified, hence the sort below. Paths are made relative to the root
    // and lose their extension, to match the form of "Hero/Hero".
    for (const auto& entry :
         fs::directory_iterator(root / PlexaRunnerEngine::GameCharacter::RES_PATH))
        if (entry.path().extension() == ".json")
            paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    // Sorting starts at the second entry, so the hero stays first.
    std::sort(paths.begin() + 1, paths.end());
    return paths;
}

// The attack trail as the attacks look it up; none where a link of the chain is missing.
platform::TrailRenderer* AttackTrail(const PlexaRunnerEngine::GameCharacter& character) {
    const auto* particles = character.ParticlesController.Get();
    auto* config = particles ? dynamic_cast<PlexaRunnerEngine::CharacterTrailConfig*>(
                                   particles->GetParticleConfig(kTrailId))
                             : nullptr;
    return config ? config->GetTrailInstance() : nullptr;
}

// Each model is copied as the game copies it, so the chain must lead into the copy.
TEST(CharacterTrails, EveryPlayableModelCarriesItsOwnHiddenAttackTrail) {
    platform::testing::TestWorld world;
    platform::GameObject* shelf = world.Create("Shelf");
    // The copies hang under an inactive parent, which is why the character search passes true and
    // the trail is judged by its own flag, activeSelf.
    shelf->SetActive(false);
    for (const std::string& path : PlayableModels()) {
        SCOPED_TRACE(path);
        platform::GameObject* model = platform::Resources::LoadTemplate(path);
        ASSERT_NE(model, nullptr);
        platform::GameObject* copy = platform::Object::Instantiate(model, shelf->transform());
        const auto* character =
            copy->GetComponentInChildren<PlexaRunnerEngine::GameCharacter>(true);
        ASSERT_NE(character, nullptr);
        EXPECT_NE(character->ParticlesController.Get(), nullptr);
        platform::TrailRenderer* trail = AttackTrail(*character);
        ASSERT_NE(trail, nullptr);
        // A trail still pointing into the template would be non-null as well; the parent check
        // tells the two apart.
        EXPECT_TRUE(trail->transform()->IsChildOf(character->transform()));
        EXPECT_FALSE(trail->gameObject()->activeSelf());
    }
}

TEST(CharacterTrails, ASideAttackOfThePackagedHeroShowsHisTrailUntilItEnds) {
    HeroTrack track;
    track.SpawnHero();
    track.world.StepFrames(1);
    const auto* hero = track.hero->CurrentCharacter.Get();
    ASSERT_NE(hero, nullptr);
    platform::TrailRenderer* trail = AttackTrail(*hero);
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->gameObject()->activeSelf());

    track.hero->ChangeState(S::LeftAttack);
    ASSERT_EQ(track.CurrentId(), S::LeftAttack);
    EXPECT_TRUE(trail->gameObject()->activeSelf());
    // The limit of 60 frames makes an attack that never ends fail below instead of hanging the
    // test.
    for (int frame = 0; frame < 60 && track.CurrentId() == S::LeftAttack; ++frame)
        track.world.StepFrames(1);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_FALSE(trail->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vorta::testing
