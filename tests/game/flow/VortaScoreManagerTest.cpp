/*
 * Raises the events that enemies, pickups and chests send during a run and checks what the score
 * manager makes of them: score, combo multiplier, coins, spare lives, collected chests and the
 * number shown in the scene. The manager listens to class-level events, so a test calls
 * NotifyDied, NotifyAvoided or Collect on an object and reads the result from the manager without
 * linking the two. Objects that remove themselves are looked for only after the world has been
 * stepped. The last fixture leaves the manager out and tests the drawn number alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/track/Coin.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaScoreManager.h"
#include "game/flow/VortaScoreNumber.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaComboController.h"
#include "game/track/GameChest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TempDataFolder.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::Collectible;
using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::ScoreManager;

// A run's score manager in a scene with the player record, switched off before the scene goes
// so that it lets go of the class-level events.
class Scoring : public ::testing::Test {
  protected:
    Scoring() {
        score = scene.world.Create("Score")->AddComponent<VortaScoreManager>();
        score->Init(true);
        enemy = scene.world.Create("Enemy")->AddComponent<DestructibleObject>();
    }
    // A derived destructor's body runs before the members are destroyed, so the world inside scene
    // still exists when the manager is switched off.
    ~Scoring() override { score->gameObject()->SetActive(false); }

    testing::ProfileScene scene;
    VortaScoreManager* score = nullptr;
    DestructibleObject* enemy = nullptr;
};

TEST_F(Scoring, EachDefeatRaisesTheComboUntilAQuietSpellResetsIt) {
    enemy->NotifyDied();
    // A defeat is paid at the multiplier in force and raises it afterwards: 150 × 1.0 gives 150,
    // the next one 150 × 1.1 = 165, which makes 315. The one-second pause between them is short
    // enough to keep the combo.
    EXPECT_FLOAT_EQ(score->Score(), 150.f);
    EXPECT_FLOAT_EQ(score->GetRealScoreMultiplier(), 1.1f);
    scene.world.StepSeconds(1.0);
    enemy->NotifyDied();
    EXPECT_FLOAT_EQ(score->Score(), 315.f);
    EXPECT_FLOAT_EQ(score->GetRealScoreMultiplier(), 1.2f);
    // After 3.1 quiet seconds the multiplier is back at 1, while the score earned with it stays.
    scene.world.StepSeconds(3.1);
    EXPECT_FLOAT_EQ(score->GetRealScoreMultiplier(), 1.f);
    EXPECT_EQ(score->GetUIScore(), "315");

    // A new run zeroes the counters.
    score->Init(true);
    EXPECT_FLOAT_EQ(score->Score(), 0.f);
    score->AddScore(-5, 1);
    score->CollectCoins(0, 1);
    EXPECT_FLOAT_EQ(score->Score(), 0.f);
    EXPECT_FLOAT_EQ(score->Coins(), 0.f);
}

TEST_F(Scoring, ADefeatShowsItsScoreWhereTheEnemyFell) {
    score->ScoreNumberPrefab = scene.world.LoadTemplate(
        R"({"name":"ScoreNumber","components":[{"type":"Vorta.VortaScoreNumber"}]})");
    platform::GameObject* container = scene.world.Create("Container", enemy->gameObject());
    container->transform()->SetPosition({1.f, 2.f, 3.f});
    enemy->DestructionParticleContainer = container->transform();

    enemy->NotifyDied();
    auto numbers = scene.world.world().FindObjectsOfType<VortaScoreNumber>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->transform()->position(), platform::Vector3(1.f, 2.f, 3.f));
    scene.world.StepSeconds(1.1);
    EXPECT_TRUE(scene.world.world().FindObjectsOfType<VortaScoreNumber>().empty());
}

TEST_F(Scoring, DodgesInQuickSuccessionCountOnce) {
    scene.world.StepSeconds(1.0);
    enemy->NotifyAvoided();
    scene.world.StepSeconds(0.1);
    enemy->NotifyAvoided();
    // The dodge 0.1 s after the first is ignored altogether: it adds no score and does not raise
    // the multiplier. The next counted one is thus paid 90 × 1.1 = 99; a combo raised twice would
    // have given 90 × 1.2 = 108.
    EXPECT_FLOAT_EQ(score->Score(), 90.f);
    scene.world.StepSeconds(0.2);
    enemy->NotifyAvoided();
    EXPECT_FLOAT_EQ(score->Score(), 90.f + 99.f);
}

TEST_F(Scoring, EveryHundredAndTwentyCoinsGiveASpareLife) {
    VortaPlayerManager* players = scene.Players();
    const float livesBefore = players->Player()->Lives;
    int rewarded = 0;
    const int token = VortaScoreManager::OnLifeRewarded.Subscribe([&] { ++rewarded; });
    struct Step {
        float coins;
        int expectedLives;
    };
    // Running totals are 119, 120, 239, 240 and 840. Lives come at 120 and 240, and the last step
    // passes five more multiples of 120 but still gives one life, so a single call grants at most
    // one.
    for (const Step& step : std::vector<Step>{{119, 0}, {1, 1}, {119, 1}, {1, 2}, {600, 3}}) {
        SCOPED_TRACE(score->Coins() + step.coins);
        score->CollectCoins(step.coins, 1);
        EXPECT_EQ(rewarded, step.expectedLives);
        EXPECT_FLOAT_EQ(scene.Stored()->Lives, livesBefore + step.expectedLives);
    }
    VortaScoreManager::OnLifeRewarded.Unsubscribe(token);
}

TEST_F(Scoring, PickupsGoToCoinsOrToTheCollectedObjects) {
    std::vector<Collectible*> heard;
    const int token =
        ScoreManager::OnCollectibleCollected.Subscribe([&](Collectible* c) { heard.push_back(c); });
    auto* pack = scene.world.Create("Pack")->AddComponent<Collectible>();
    pack->CollectibleType = 2;
    pack->Amount = 5;
    auto* challenge = scene.world.Create("Challenge")->AddComponent<Collectible>();
    challenge->CollectibleType = 3;
    challenge->CollisionReceiverType = 4;
    // The multiplier is added on top of the plain amount: 5 coins become 5 × (1 + 0.5) = 7.5, and
    // the coin further down adds 1.5 to reach 9.
    score->SetItemCoinMultiplier(0.5f);

    pack->Collect();
    challenge->Collect();
    // Unsubscribing comes before the ASSERT below, which on failure would leave the function with
    // the local vector still captured by the event.
    ScoreManager::OnCollectibleCollected.Unsubscribe(token);

    EXPECT_FLOAT_EQ(score->Coins(), 7.5f);
    // The displayed count is cut down to a whole number, 7.5 to "7", while the stored value keeps
    // its fraction.
    EXPECT_EQ(score->GetUICoins(), "7");
    EXPECT_EQ(heard, (std::vector<Collectible*>{pack, challenge}));
    // The lookup goes by CollisionReceiverType: the challenge is found under 4 although its
    // CollectibleType is 3.
    ASSERT_EQ(score->GetCollectedObjectsOfType(4).size(), 1u);
    EXPECT_EQ(score->GetCollectedObjectsOfType(4)[0].Get(), challenge);
    EXPECT_TRUE(score->GetCollectedObjectsOfType(0).empty());

    auto* coin = scene.world.Create("Coin")->AddComponent<PlexaRunnerEngine::Coin>();
    coin->CollectibleType = 1;
    coin->Collect();
    scene.world.StepFrames(1);
    EXPECT_FLOAT_EQ(score->Coins(), 9.f);
    EXPECT_TRUE(scene.world.world().FindObjectsOfType<PlexaRunnerEngine::Coin>().empty());
}

TEST_F(Scoring, AChestFoundOnTheTrackJoinsTheRunsChestList) {
    // Makes the same pickup as a plain Collectible or as a GameChest; the cast to GameChest holds
    // only because the same flag chose the component.
    auto pickup = [this](const std::string& name, int type, bool chest) -> Collectible* {
        platform::GameObject* object = scene.world.Create(name);
        Collectible* collectible =
            chest ? object->AddComponent<GameChest>() : object->AddComponent<Collectible>();
        collectible->CollectibleType = type;
        collectible->CollisionReceiverType = 4;
        if (chest) static_cast<GameChest*>(collectible)->Id = name;
        return collectible;
    };
    pickup("Chest_Gate", 4, true)->Collect();
    // Only a chest pickup carries a chest id.
    pickup("Challenge", 4, false)->Collect();
    // A GameChest of CollectibleType 3 does not join the list either. Both conditions are needed,
    // the GameChest component and CollectibleType 4, yet all three pickups land in the collected
    // objects of receiver type 4.
    pickup("Card", 3, true)->Collect();
    EXPECT_EQ(score->ChestsCollected, (std::vector<std::string>{"Chest_Gate"}));
    EXPECT_EQ(score->GetCollectedObjectsOfType(4).size(), 3u);
}

TEST_F(Scoring, AHiddenTrackChestIsTakenOnlyOnceShownAndGoesWhenTaken) {
    platform::GameObject* object = scene.world.Create("TrackChest");
    auto* box = object->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    platform::GameObject* visual = scene.world.Create("Visual", object);
    auto* chest = object->AddComponent<GameChest>();
    chest->Id = "Chest_Gate";
    chest->CollectibleType = 4;
    chest->CollisionReceiverType = 4;
    chest->Chest = visual;
    // The first frame hides the chest by turning off both its trigger and its visual; ShowChest
    // has to turn both on again.
    scene.world.StepFrames(1);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(visual->activeSelf());
    chest->ShowChest(true);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(visual->activeSelf());

    std::vector<std::string> announced;
    const int token =
        VortaCollectible::OnCollect.Subscribe([&](std::string id) { announced.push_back(id); });
    auto* hero = scene.world.Create("Hero")->AddComponent<platform::BoxCollider>();
    // Collide is called directly, so no physics step decides whether contact happens. One contact
    // announces the id, adds it to the run's list and removes the chest by the next frame.
    chest->Collide(hero);
    VortaCollectible::OnCollect.Unsubscribe(token);
    EXPECT_EQ(announced, std::vector<std::string>{"Chest_Gate"});
    EXPECT_EQ(score->ChestsCollected, std::vector<std::string>{"Chest_Gate"});
    scene.world.StepFrames(1);
    EXPECT_TRUE(scene.world.world().FindObjectsOfType<GameChest>().empty());
}

TEST_F(Scoring, ThreeStarsEarnTheSecondLevelsChestOnce) {
    auto* run = scene.world.Create("Run")->AddComponent<Vorta::VortaGameplayGameMode>();
    // Add3StarsChest takes no level; it is given through LevelIdToInit of the current game mode,
    // so the mode must be set before the loop.
    PlexaRunnerEngine::GameManager::Instance()->SetCurrentGameMode(run);
    for (const char* level : {"LVL_0001", "LVL_0002", "LVL_0002", "LVL_0005"}) {
        run->LevelIdToInit = level;
        score->Add3StarsChest();
    }
    // Four calls leave three entries, so a call does not have to add a chest, and the list keeps
    // duplicates.
    EXPECT_EQ(score->ChestsCollected,
              (std::vector<std::string>{"Chest_AttackItem", "Chest_LVL2", "Chest_LVL2"}));
    EXPECT_EQ(platform::Prefs::GetInt("Level2ChestCollected"), 1);
    score->RemoveChestsCollected();
    EXPECT_TRUE(score->ChestsCollected.empty());
}

TEST(ScoringBesideTheHero, ADodgeShowsItsScoreBesideThePlayingCharacterInTheComboColour) {
    testing::HeroTrack track;
    track.SpawnHero();
    auto* score = track.world.Create("Score")->AddComponent<VortaScoreManager>();
    score->Init(true);
    EXPECT_EQ(score->GetColorByCombo(), (platform::Color{0.f, 0.f, 1.f, 1.f}));
    const platform::Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    score->ComboColors = {red, green};
    auto* combo = track.hero->ComboController.Get();
    ASSERT_NE(combo, nullptr);
    // An index past the end takes the last colour: 5 with two colours gives green.
    for (const auto& [index, colour] :
         std::vector<std::pair<int, platform::Color>>{{0, red}, {1, green}, {5, green}}) {
        combo->ActualComboIndex = index;
        EXPECT_EQ(score->GetColorByCombo(), colour) << index;
    }

    auto* character = track.hero->CurrentCharacter.Get();
    platform::GameObject* emitter = track.world.Create("Emitter", character->gameObject());
    emitter->transform()->SetLocalPosition({0.f, 2.f, 0.f});
    character->ParticleEmitter = emitter->transform();
    score->ScoreNumberPrefab = track.world.LoadTemplate(
        R"({"name":"ScoreNumber","components":[{"type":"Vorta.VortaScoreNumber"}]})");
    auto* enemy = track.world.Create("Enemy")->AddComponent<DestructibleObject>();
    enemy->transform()->SetPosition({10.5f, 0.f, 30.f});
    track.world.StepSeconds(1.0);
    enemy->NotifyAvoided();
    auto numbers = track.world.world().FindObjectsOfType<VortaScoreNumber>();
    ASSERT_EQ(numbers.size(), 1u);
    // It then travels with the camera.
    EXPECT_EQ(numbers[0]->transform()->parent(), platform::Camera::main()->transform());
    EXPECT_EQ(numbers[0]->transform()->position(), emitter->transform()->position());
    score->gameObject()->SetActive(false);
}

// Puts ten small digit prefabs, ScoreEnemyParticle0 to ScoreEnemyParticle9, into a temporary
// folder and lets the world load its resources from there, so that the digits can be told apart by
// name.
class ScoreDigits : public ::testing::Test {
  protected:
    ScoreDigits() {
        for (int d = 0; d < 10; ++d) {
            const auto path = resources_.Path() / "ScoreParticles" /
                              ("ScoreEnemyParticle" + std::to_string(d) + ".json");
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << R"({"name":"Digit)" << d << R"("})";
        }
    }
    std::vector<std::pair<std::string, float>> Digits(platform::GameObject* number) {
        std::vector<std::pair<std::string, float>> digits;
        for (platform::Transform* child : number->transform()->children())
            digits.emplace_back(child->gameObject()->name(), child->localPosition().x);
        return digits;
    }

    // Members are built in declaration order: the folder must stand before world, whose
    // initializer uses its path.
    platform::TempDataFolder resources_;
    platform::testing::TestWorld world{resources_.Path()};
    platform::Material material{"Digits"};
};

TEST_F(ScoreDigits, DigitsAreCentredAndTheNumberAlwaysGoes) {
    auto* number = world.Create("Number")->AddComponent<VortaScoreNumber>();
    number->mat = &material;
    // Four digits spread over the width of 3, from -1.5 to 1.5 with 1 between neighbours, highest
    // place first.
    number->NumberWidth = 3.f;
    number->Show(1234, {}, false);
    EXPECT_EQ(Digits(number->gameObject()),
              (std::vector<std::pair<std::string, float>>{{"Digit1(Clone)", -1.5f},
                                                          {"Digit2(Clone)", -0.5f},
                                                          {"Digit3(Clone)", 0.5f},
                                                          {"Digit4(Clone)", 1.5f}}));

    auto* nothing = world.Create("Nothing")->AddComponent<VortaScoreNumber>();
    nothing->mat = &material;
    // Neither a zero score nor a number without a material draws digits, but both must still
    // remove themselves in time, or such objects would pile up over a run.
    nothing->Show(0, {}, false);
    auto* plain = world.Create("Plain")->AddComponent<VortaScoreNumber>();
    plain->Show(7, {}, false);
    EXPECT_TRUE(Digits(nothing->gameObject()).empty());
    EXPECT_TRUE(Digits(plain->gameObject()).empty());

    world.StepSeconds(1.1);
    EXPECT_TRUE(world.world().FindObjectsOfType<VortaScoreNumber>().empty());
}

}  // namespace
}  // namespace Vorta
