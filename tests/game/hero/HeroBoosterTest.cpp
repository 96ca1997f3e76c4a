#include <gtest/gtest.h>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/data/BoosterListData.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/ShieldBooster.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::BoosterManager;

class HeroBooster : public ::testing::Test {
  protected:
    HeroBooster() {
        BoosterManager::Instance()->BoostersList = PlexaRunnerEngine::BoosterListData().Deserialize(
            platform::Resources::LoadText("GameData/gameboosterdata").value_or(""));
        track.SpawnHero();
    }
    ShieldBooster* Shield() const {
        return track.hero->CurrentCharacter->GetComponentInChildren<ShieldBooster>();
    }
    HeroTrack track;
};

TEST_F(HeroBooster, TheShieldAddsItsLivesUnderThePlayingCharacter) {
    BoosterManager::Instance()->UseBooster("Shield");
    ShieldBooster* shield = Shield();
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->isActive);
    EXPECT_EQ(track.hero->Data.Lives, 2);
    shield->DisableBooster();
    EXPECT_EQ(track.hero->Data.Lives, 1);
    EXPECT_FALSE(shield->isActive);

    BoosterManager::Instance()->UseBooster("Unknown");
    EXPECT_EQ(track.hero->Data.Lives, 1);
}

TEST_F(HeroBooster, ABoosterWithoutARecordLogsOnceAndDoesNothing) {
    auto* object = track.world.Create("Stray", track.hero->CurrentCharacter->gameObject());
    auto* stray = object->AddComponent<ShieldBooster>();
    stray->Id = "Missing";
    stray->Init();
    stray->DisableBooster();
    EXPECT_EQ(track.hero->Data.Lives, 1);
    EXPECT_FALSE(stray->isActive);
    EXPECT_EQ(track.world.log().Count("No booster record for \"Missing\""), 1);
}

}  // namespace
}  // namespace Vorta::testing
