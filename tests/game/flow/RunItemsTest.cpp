/*
 * Runs equipped items against a real hero, player manager and packaged catalogues, and judges each
 * by the value it changes: coin multiplier, defence, transformation time, skill cooldown or
 * experience share. The fixture loads the shared managers first. PlayAlien then writes level and
 * inventory into the player's record and initialises a character, which is when an equipped item
 * takes effect. The managers, the score manager and the hero's device outlive a single case, so
 * values set in one pass of a loop stay for the next unless they are put back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/characters/GameItem.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/ItemListData.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/flow/AttackCollectibleItem.h"
#include "game/flow/AttackItem.h"
#include "game/flow/CoinsCollectibleItem.h"
#include "game/flow/DefenseCollectibleItem.h"
#include "game/flow/DefenseItem.h"
#include "game/flow/RechargeTimeCollectibleItem.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/hero/HeroTrack.h"
#include "game/progression/ExperienceCollectibleItem.h"
#include "game/progression/ExperienceManager.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::GameItem;
using PlexaRunnerEngine::ItemsManager;

// Must name a character the seed player has, because PlayAlien writes to its record straight away.
constexpr const char* kAlien = "Pyrokin";

// The hero on a stretch of track with the packaged catalogues and the seed player, a run score
// manager and an alien whose skill cools down in 4 s.
class RunItems : public ::testing::Test {
  protected:
    // The managers are shared between tests. Reading the player anew here drops the levels and
    // inventories that PlayAlien wrote into the previous test's records.
    RunItems() {
        ItemsManager::Instance()->CollectibleItemList =
            PlexaRunnerEngine::ItemListData().Deserialize(
                platform::Resources::LoadText("GameData/itemsdata").value_or(""));
        VortaCharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        VortaPlayerManager::Instance()->SetPlayer(VortaPlayerData().Deserialize(
            platform::Resources::LoadText("GameData/playerdata").value_or("")));
        score = track.world.Create("ScoreManager")->AddComponent<VortaScoreManager>();
        score->Init(true);
        track.SpawnHero();
    }

    // The alien at that player level holding `equipped`, made the hero's current character.
    VortaGameCharacter* PlayAlien(int level, std::vector<std::string> equipped) {
        // Level and equipment belong to the player's record, not to the character component, so
        // both are written before Init.
        auto entry = VortaPlayerManager::Instance()->GetPlayerCharacter(kAlien);
        entry->Level = level;
        entry->Inventory = std::move(equipped);
        // Each call adds another character under the hero and removes none, so a test must go on
        // with the pointer it got last.
        auto* character = track.world.Create(kAlien, track.hero->gameObject())
                              ->AddComponent<VortaGameCharacter>();
        character->Id = kAlien;
        auto* skill = track.world.Create("Skill", character->gameObject())
                          ->AddComponent<PlexaRunnerEngine::GameCharacterSkill>();
        // A new skill for each alien makes the cooldown start from 4 s again; Attack2 then cuts it
        // by a fifth, to 3.2 s.
        skill->FreezeTime = 4.f;
        character->SpecialSkill = skill;
        // Items are placed under the hero's current character, and nowhere without one, so this
        // has to come before Init.
        track.hero->CurrentCharacter = character;
        character->Init();
        return character;
    }

  public:
    // Public because the cases' lambdas reach these through a RunItems reference, which protected
    // access from a test's derived class would not allow.
    HeroTrack track;
    VortaScoreManager* score = nullptr;
};

// Each value is read three times: with nothing equipped, with the item equipped, and after it has
// ended. Exp2 goes 0, 0.2, 0 because its effect is withdrawn, while Coin2 goes 1, 1.2, 1.2 because
// its effect stays.
TEST_F(RunItems, TheEquippedItemTakesEffectWhenTheCharacterStartsAndEndsAsItsClassSays) {
    struct Case {
        std::string item;
        // The lambdas return the cast pointer itself; a null one, for an item of another class,
        // becomes false.
        std::function<bool(GameItem*)> isClass;
        std::function<float(RunItems&, VortaGameCharacter*)> value;
        float before, during, after;
    };
    // The readers all take both arguments, used or not, so that they fit the one `value` field.
    auto coinMultiplier = [](RunItems& test, VortaGameCharacter*) {
        return test.score->GetRealCoinMultiplier();
    };
    auto defence = [](RunItems&, VortaGameCharacter* alien) {
        return static_cast<float>(alien->Level->Defense);
    };
    auto formTime = [](RunItems& test, VortaGameCharacter*) {
        return test.track.hero->TransformationManager->CurrentTransformationTime;
    };
    auto cooldown = [](RunItems&, VortaGameCharacter* alien) {
        return alien->SpecialSkill->FreezeTime;
    };
    // The loop does not reset this share, so the Exp2 case depends on the item itself bringing it
    // back to 0.
    auto experienceShare = [](RunItems&, VortaGameCharacter*) {
        return ExperienceManager::Instance()->ExperienceItemPercentage;
    };
    // The Attack3 row reads defence on purpose: a restore that subtracted points without looking
    // at the item's type would push it below 1.
    const std::vector<Case> cases = {
        // The coins item stands for the rest of the run.
        {"Coin2", [](GameItem* i) { return dynamic_cast<CoinsCollectibleItem*>(i); },
         coinMultiplier, 1.f, 1.2f, 1.2f},
        // The character manager takes the defence back when the hero turns human again.
        {"Defense2", [](GameItem* i) { return dynamic_cast<DefenseCollectibleItem*>(i); }, defence,
         1.f, 3.f, 1.f},
        {"Charge2", [](GameItem* i) { return dynamic_cast<RechargeTimeCollectibleItem*>(i); },
         formTime, 10.f, 12.f, 12.f},
        {"Attack2", [](GameItem* i) { return dynamic_cast<AttackCollectibleItem*>(i); }, cooldown,
         4.f, 3.2f, 3.2f},
        {"Exp2", [](GameItem* i) { return dynamic_cast<ExperienceCollectibleItem*>(i); },
         experienceShare, 0.f, 0.2f, 0.f},
        // No defence is taken back for an item of another type.
        {"Attack3", [](GameItem* i) { return dynamic_cast<AttackCollectibleItem*>(i); }, defence,
         1.f, 1.f, 1.f},
    };
    auto* device = track.hero->TransformationManager.Get();
    auto* characters = VortaCharacterManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Clears what an earlier case left on the score manager; an item share of 0 reads as a
        // real multiplier of 1.
        score->SetItemCoinMultiplier(0.f);
        device->IsTransfromed = true;
        // A known starting time, renewed for each case; Charge2 is expected to raise it to 12.
        device->CurrentTransformationTime = 10.f;
        VortaGameCharacter* alien = PlayAlien(1, {});
        EXPECT_FLOAT_EQ(c.value(*this, alien), c.before);

        // A second alien, so that the item is met by a character starting afresh and not by the
        // one just measured.
        alien = PlayAlien(1, {c.item});
        auto* item = alien->GetComponentInChildren<GameItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(c.isClass(item));
        EXPECT_EQ(item->transform()->parent(), alien->transform());
        ASSERT_TRUE(item->Data);
        EXPECT_EQ(item->Data->Id, c.item);
        EXPECT_FLOAT_EQ(c.value(*this, alien), c.during);
        // Run items keep out of the character's active items.
        EXPECT_TRUE(alien->ActiveItems.empty());

        // Both ways of ending run for every case. The restore brings Defense2's 3 back to 1, and
        // the second call ends the item itself.
        characters->RestoreBaseAttackAndDefense();
        item->DisableItemEffect();
        // The item is gone after this frame, so `item` must not be used below.
        track.world.StepFrames(1);
        EXPECT_EQ(alien->GetComponentInChildren<GameItem>(), nullptr);
        EXPECT_FLOAT_EQ(c.value(*this, alien), c.after);
        // The catalogue's own level record never carries a bonus.
        EXPECT_EQ(characters->GetActualLevelData(kAlien)->Defense, 1);
    }
}

TEST_F(RunItems, LevelBoundItemsNeedTheRequiredLevelAndTakeBackOnlyWhatTheyGave) {
    // "Defense3" and "Attack3" need level 3 and give 3 points.
    struct Case {
        int level;
        bool applies;
    };
    // One level below the requirement, one exactly on it and one above: the required level itself
    // is enough.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.level);
        VortaGameCharacter* alien = PlayAlien(c.level, {});
        // Defence grows with the character's level, so the base is read for each case before any
        // item is added.
        const int base = alien->Level->Defense;
        auto* defence =
            track.world.Create("DefenseItem", alien->gameObject())->AddComponent<DefenseItem>();
        // Init finds the item's record by this id, so it is set first.
        defence->Id = "Defense3";
        defence->Init();
        auto* attack =
            track.world.Create("AttackItem", alien->gameObject())->AddComponent<AttackItem>();
        attack->Id = "Attack3";
        attack->Init();
        EXPECT_EQ(defence->isActive, c.applies);
        EXPECT_EQ(attack->isActive, c.applies);
        // Both items are on, yet defence rises by 3 and not 6: the attack item leaves it alone.
        EXPECT_EQ(alien->Level->Defense, base + (c.applies ? 3 : 0));
        EXPECT_EQ(alien->ActiveItems.size(), c.applies ? 2u : 0u);

        defence->DisableItemEffect();
        // Ending twice must not subtract twice, which would leave base - 3. At level 2 nothing was
        // given, so even the first call must take nothing.
        defence->DisableItemEffect();
        attack->DisableItemEffect();
        EXPECT_EQ(alien->Level->Defense, base);
        EXPECT_TRUE(alien->ActiveItems.empty());
        EXPECT_FALSE(defence->isActive);
        EXPECT_FALSE(attack->isActive);
    }
}

TEST_F(RunItems, TheHeroLivesSplitTheDefenceFromWhatTheEquippedDefenceItemGives) {
    VortaPlayerManager* players = VortaPlayerManager::Instance();
    track.hero->Data.Lives = 2;
    EXPECT_EQ(players->GetPlayerLives(), 2);
    // "Defense2" gives 2, on a level 2 alien with 2 of its own.
    PlayAlien(2, {"Defense2"});
    // The first number is the whole defence, 2 + 2 = 4, and the second the part that comes from
    // the item.
    EXPECT_EQ(players->GetDividedPlayerLives(), (std::vector<float>{4.f, 2.f}));
    PlayAlien(2, {"Coin2"});
    EXPECT_EQ(players->GetDividedPlayerLives(), (std::vector<float>{2.f, 0.f}));
    PlayAlien(2, {});
    EXPECT_EQ(players->GetDividedPlayerLives(), (std::vector<float>{2.f, 0.f}));
    // A character outside the catalogue has no level record.
    auto* stranger =
        track.world.Create("Nobody", track.hero->gameObject())->AddComponent<VortaGameCharacter>();
    // Set up by hand, since PlayAlien needs a player record for the id.
    stranger->Id = "Nobody";
    track.hero->CurrentCharacter = stranger;
    stranger->Init();
    EXPECT_EQ(players->GetDividedPlayerLives(), (std::vector<float>{1.f, 0.f}));
}

TEST_F(RunItems, ItemsWithoutARecordACharacterOrATemplateDoNothing) {
    // Level 4 is enough for the level-bound items above, so it is the absent record that keeps the
    // stray one inactive.
    VortaGameCharacter* alien = PlayAlien(4, {});
    const int base = alien->Level->Defense;
    auto* stray =
        track.world.Create("DefenseItem", alien->gameObject())->AddComponent<DefenseItem>();
    stray->Id = "Missing";
    stray->Init();
    EXPECT_FALSE(stray->Data);
    EXPECT_FALSE(stray->isActive);
    auto* coins =
        track.world.Create("Coins", alien->gameObject())->AddComponent<CoinsCollectibleItem>();
    coins->Id = "Missing";
    coins->Init();
    EXPECT_FLOAT_EQ(score->GetRealCoinMultiplier(), 1.f);

    ItemsManager::Instance()->UseItem("Missing");
    ItemsManager::Instance()->UseItem("");
    EXPECT_EQ(alien->Level->Defense, base);
    // These two are the items added by hand; UseItem has placed none.
    EXPECT_EQ(alien->GetComponentsInChildren<GameItem>().size(), 2u);

    // Without a playing character an item is not placed anywhere.
    track.hero->CurrentCharacter = nullptr;
    ItemsManager::Instance()->UseItem("Defense1");
    // Searches the whole world and not just the alien, so an item placed elsewhere would be found
    // too.
    EXPECT_EQ(track.world.world().FindObjectsOfType<DefenseCollectibleItem>().size(), 0u);
}

}  // namespace
}  // namespace Vorta::testing
