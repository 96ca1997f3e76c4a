/*
 * Checks how the alien and device portraits and the device's stat bars turn experience and stats
 * into fill amounts, texts, colours and level-up marks. The widgets are built by hand, wired to
 * the fields, given a catalogue record and usually a player record, and read back after a single
 * call. Alien records come from the started game's catalogue, while device records are made in the
 * tests. An enabled alien portrait is also driven through two static events, so raising them
 * reaches it without a direct call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UIHUDTeamSelectionController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UIShiftcoreAvatar.h"
#include "game/ui/menus/UIShiftcoreLevelBarController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

constexpr int kSplash = 2;
const platform::Color kGreen{0.f, 1.f, 0.f, 1.f};
const platform::Color kWhite{1.f, 1.f, 1.f, 1.f};

// Portraits in the menu of a returning player. The ice alien's catalogue has five levels, the
// second asking 400 experience and the fifth holding defence 5; the device has five levels.
class UpgradePortraits : public ::testing::Test {
  protected:
    UpgradePortraits() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        characters = VortaGameManager::Instance()->VortaCharacterManager();
    }

    platform::Image* AddImage(const std::string& name, platform::GameObject* parent) {
        auto* image = world.Create(name, parent)->AddComponent<platform::Image>();
        image->SetType(platform::Image::Type::Filled);
        return image;
    }
    platform::Text* AddText(const std::string& name, platform::GameObject* parent) {
        return world.Create(name, parent)->AddComponent<platform::Text>();
    }

    // The ice alien's portrait at `level` (1-based) holding `exp`, or without a player record.
    UIAlienAvatar* Alien(int level, std::optional<float> exp) {
        platform::GameObject* root = world.Create("AlienPortrait");
        auto* avatar = root->AddComponent<UIAlienAvatar>();
        avatar->ExperienceBar = AddImage("Bar", root);
        avatar->LastExperienceBar = AddImage("LastBar", root);
        avatar->LevelUpImage = AddImage("LevelUp", root);
        avatar->HealthPoints = AddText("Defence", root);
        avatar->Level = AddText("Level", root);
        // The catalogue index is zero-based, so level 5 reads index 4, the last of the five
        // records.
        avatar->CharacterLevelData = characters->GetLevelData(level - 1, "Crystallor");
        // The player record is made for this portrait alone, so changing it leaves the manager's
        // own record untouched. Without exp the field stays unset. ItemImage is left unset in both
        // cases, and tests that need it add it themselves.
        if (exp) {
            auto player = std::make_shared<PlexaRunnerEngine::PlayerCharacterLevelData>();
            player->CharacterId = "Crystallor";
            player->Level = level;
            player->Exp = *exp;
            avatar->PlayerCharacterLevelData = player;
        }
        return avatar;
    }
    // The device's portrait at `level` asking `need`, holding `exp`.
    UIShiftcoreAvatar* Device(int level, float need, float exp) {
        platform::GameObject* root = world.Create("DevicePortrait");
        auto* avatar = root->AddComponent<UIShiftcoreAvatar>();
        avatar->ExperienceBar = AddImage("Bar", root);
        avatar->LastExperienceBar = AddImage("LastBar", root);
        avatar->LevelUpImage = AddImage("LevelUp", root);
        // Making the record here lets a case choose its own need, such as 1000 at level 2. The
        // level still matters: 5 is treated as the device's top.
        auto record = std::make_shared<ShiftcoreLevelData>();
        record->Level = level;
        record->ExpToNextLevel = need;
        auto player = std::make_shared<PlayerShiftcoreData>();
        player->Level = level;
        player->Exp = exp;
        avatar->ShiftcoreLeveData = record;
        avatar->PlayerShiftcoreLevelData = player;
        return avatar;
    }
    static bool Marked(const platform::Image* mark) { return mark->gameObject()->activeSelf(); }

    platform::testing::TestWorld world;
    VortaCharacterManager* characters = nullptr;
};

TEST_F(UpgradePortraits, TheAlienBarAndMarkFollowItsExperienceUpToItsHighestLevel) {
    struct Case {
        std::string name;
        int level;
        std::optional<float> exp;
        bool markBefore;
        float fill;
        bool mark;
    };
    // Below the top the fill is experience over need: 300 / 400 is 0.75 with the mark off, 400 /
    // 400 is 1 with it on, and the 1000 assumed without a record gives 2.5, held at 1. At level 5
    // the bar is full whatever the experience, and the mark keeps the state it had.
    const std::vector<Case> cases = {
        {"300 of 400", 2, 300.f, true, 0.75f, false},
        {"400 of 400", 2, 400.f, false, 1.f, true},
        {"no player record counts as 1000", 2, std::nullopt, false, 1.f, true},
        {"highest level keeps a shown mark", 5, 0.f, true, 1.f, true},
        {"highest level keeps a hidden mark", 5, 5000.f, false, 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIAlienAvatar* avatar = Alien(c.level, c.exp);
        ASSERT_TRUE(avatar->CharacterLevelData);
        // Below the top the mark starts opposite to the expected state, so a call that left it
        // alone would fail.
        avatar->LevelUpImage->gameObject()->SetActive(c.markBefore);
        avatar->CheckExperienceCompleted(0.f);
        EXPECT_FLOAT_EQ(avatar->ExperienceBar->fillAmount(), c.fill);
        EXPECT_EQ(Marked(avatar->LevelUpImage.Get()), c.mark);
    }
}

TEST_F(UpgradePortraits, AGainGrowsTheBarFromWhatWasHeldAtEachPortraitsSpeed) {
    // The 300 held already includes the gain of 100, so the run starts at (300 - 100) / 400 = 0.5
    // and ends at 300 / 400 = 0.75.
    UIAlienAvatar* alien = Alien(2, 300.f);
    UIShiftcoreAvatar* device = Device(2, 400.f, 300.f);
    alien->FillExperienceBar(100.f);
    device->FillExperienceShiftcoreBar(100.f);
    for (platform::Image* bar : {alien->ExperienceBar.Get(), device->ExperienceBar.Get()})
        EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(alien->LastExperienceBar->fillAmount(), 0.5f);

    // Time adds up across these steps. The alien's bar is still short at 0.2 s and done at 0.3 s;
    // the device's is still short at 1.2 s and done at 1.3 s. A change to either speed has to keep
    // its end inside that window.
    world.StepSeconds(0.2);
    EXPECT_LT(alien->ExperienceBar->fillAmount(), 0.75f);
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(alien->ExperienceBar->fillAmount(), 0.75f);
    EXPECT_FALSE(alien->StartToFill);
    EXPECT_LT(device->ExperienceBar->fillAmount(), 0.75f);
    world.StepSeconds(0.9);
    EXPECT_LT(device->ExperienceBar->fillAmount(), 0.75f);
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(device->ExperienceBar->fillAmount(), 0.75f);
    // The bar only grows: the one held before the run stays where it started.
    EXPECT_FLOAT_EQ(alien->LastExperienceBar->fillAmount(), 0.5f);

    // No gain: the bar is drawn at once.
    UIAlienAvatar* still = Alien(2, 300.f);
    still->FillExperienceBar(0.f);
    EXPECT_FALSE(still->StartToFill);
    EXPECT_FLOAT_EQ(still->ExperienceBar->fillAmount(), 0.75f);
}

TEST_F(UpgradePortraits, AnEquippedDefenceItemRaisesTheDefenceInGreen) {
    UIAlienAvatar* avatar = Alien(5, 0.f);
    // Level 5 has defence 5 and this item adds 2, hence 7 in green; taking it off goes back to the
    // plain 5 in white.
    avatar->SetAvatarPoints("Defense2", "Crystallor", true);
    EXPECT_EQ(avatar->HealthPoints->text(), "7");
    EXPECT_EQ(avatar->HealthPoints->color(), kGreen);
    avatar->SetAvatarPoints("Defense2", "Crystallor", false);
    EXPECT_EQ(avatar->HealthPoints->text(), "5");
    EXPECT_EQ(avatar->HealthPoints->color(), kWhite);

    // Another kind of item turns the text white and keeps the value; another alien's choice
    // and an unknown item change nothing.
    avatar->SetAvatarPoints("Defense2", "Crystallor", true);
    avatar->SetAvatarPoints("Attack2", "Crystallor", true);
    EXPECT_EQ(avatar->HealthPoints->text(), "7");
    EXPECT_EQ(avatar->HealthPoints->color(), kWhite);
    // Goes back to a green 7 first, so that the next two calls would show if they were heeded:
    // both pass false for equipped, which would drop the text to 5.
    avatar->SetAvatarPoints("Defense2", "Crystallor", true);
    avatar->SetAvatarPoints("Defense4", "Pyrokin", false);
    avatar->SetAvatarPoints("NoSuchItem", "Crystallor", false);
    EXPECT_EQ(avatar->HealthPoints->text(), "7");
    EXPECT_EQ(avatar->HealthPoints->color(), kGreen);
    avatar->SetAvatarPoints("", "", false);
    EXPECT_EQ(avatar->HealthPoints->text(), "5");
    EXPECT_EQ(avatar->Level->text(), "5");
}

// While enabled the portrait follows the team selection's item taps and the alien screen's
// close; once disabled it hears neither.
TEST_F(UpgradePortraits, AnEnabledPortraitFollowsItemTapsAndTheAlienScreensClose) {
    UIAlienAvatar* avatar = Alien(5, 0.f);
    avatar->SetAvatarPoints("", "", false);
    struct Case {
        std::string item, alien;
        bool equipped;
        std::string defence;
        platform::Color colour;
    };
    // The cases run in order on one portrait. The second finds the 7 left by the first and must
    // keep it, since the tap was for another alien; the third takes the item off.
    for (const Case& c : {Case{"Defense2", "Crystallor", true, "7", kGreen},
                          Case{"Defense4", "Pyrokin", false, "7", kGreen},
                          Case{"Defense2", "Crystallor", false, "5", kWhite}}) {
        SCOPED_TRACE(c.item + " on " + c.alien);
        UIHUDTeamSelectionController::OnChangeItemSelected.Raise(c.item, c.alien, c.equipped);
        EXPECT_EQ(avatar->HealthPoints->text(), c.defence);
        EXPECT_EQ(avatar->HealthPoints->color(), c.colour);
    }

    // The close of the alien screen reads the player's record again: the item now equipped.
    avatar->PlayerCharacterLevelData->Inventory = std::vector<std::string>{"Defense2"};
    // Alien() leaves ItemImage unset, so it is supplied before the close makes the portrait read
    // its record again.
    avatar->ItemImage = AddImage("Item", avatar->gameObject());
    UIImproveAlienController::OnImproveAlienClosed.Raise();
    EXPECT_EQ(avatar->HealthPoints->text(), "7");

    // Both raises after this would bring the defence back to 5, the first by taking the item off
    // and the second through the emptied inventory. A 7 that stays green shows that neither was
    // heard.
    avatar->gameObject()->SetActive(false);
    UIHUDTeamSelectionController::OnChangeItemSelected.Raise("Defense2", "Crystallor", false);
    avatar->PlayerCharacterLevelData->Inventory = std::vector<std::string>{};
    UIImproveAlienController::OnImproveAlienClosed.Raise();
    EXPECT_EQ(avatar->HealthPoints->text(), "7");
    EXPECT_EQ(avatar->HealthPoints->color(), kGreen);
}

TEST_F(UpgradePortraits, TheAliensDataShowsItsEquippedItemAndItsBonus) {
    UIAlienAvatar* avatar = Alien(5, 0.f);
    avatar->ItemImage = AddImage("Item", avatar->gameObject());
    avatar->PlayerCharacterLevelData->Inventory = std::vector<std::string>{"Defense2"};
    avatar->InitCharacterData();
    EXPECT_TRUE(avatar->ItemImage->gameObject()->activeSelf());
    EXPECT_EQ(avatar->HealthPoints->text(), "7");
    EXPECT_EQ(avatar->HealthPoints->color(), kGreen);

    // An item the catalogue lacks keeps the picture; no item hides it.
    platform::Sprite picture{"earlier", "items", {}};
    avatar->ItemImage->SetSprite(&picture);
    avatar->PlayerCharacterLevelData->Inventory = std::vector<std::string>{"NoSuchItem"};
    avatar->InitCharacterData();
    EXPECT_TRUE(avatar->ItemImage->gameObject()->activeSelf());
    // Compared by address, so the very sprite set above must still be there. The defence falls
    // back to 5 because the unknown item brings no bonus.
    EXPECT_EQ(avatar->ItemImage->sprite(), &picture);
    EXPECT_EQ(avatar->HealthPoints->text(), "5");
    avatar->PlayerCharacterLevelData->Inventory = std::vector<std::string>{};
    avatar->InitCharacterData();
    EXPECT_FALSE(avatar->ItemImage->gameObject()->activeSelf());
}

TEST_F(UpgradePortraits, TheDeviceIsReadyOnlyBelowItsHighestLevel) {
    struct Case {
        std::string name;
        int level;
        float exp;
        bool ready;
    };
    // The need is 1000: reaching it exactly counts and 999 does not. At level 5 even 9000 leaves
    // the device not ready.
    const std::vector<Case> cases = {
        {"enough below the top", 2, 1000.f, true},
        {"short below the top", 2, 999.f, false},
        {"enough at the top", 5, 9000.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIShiftcoreAvatar* device = Device(c.level, 1000.f, c.exp);
        // The mark starts opposite to the expected state, and IsReadyToUpgrade is turned over
        // again before SetExperience, so both methods have to work out the answer themselves.
        device->LevelUpImage->gameObject()->SetActive(!c.ready);
        device->CheckExperienceCompleted(0.f);
        EXPECT_EQ(device->IsReadyToUpgrade, c.ready);
        EXPECT_EQ(Marked(device->LevelUpImage.Get()), c.ready);
        device->IsReadyToUpgrade = !c.ready;
        device->SetExperience(0.f);
        EXPECT_EQ(device->IsReadyToUpgrade, c.ready);
    }
    // At the top the data step draws a full bar and leaves the mark alone.
    UIShiftcoreAvatar* top = Device(5, 2500.f, 0.f);
    // None of the 2500 is held, which below the top would mean an empty bar. The mark is put up so
    // that a step hiding it would be noticed.
    top->LevelUpImage->gameObject()->SetActive(true);
    top->InitShiftcoreData();
    EXPECT_FLOAT_EQ(top->ExperienceBar->fillAmount(), 1.f);
    EXPECT_TRUE(Marked(top->LevelUpImage.Get()));
}

TEST_F(UpgradePortraits, UpgradingFromThePortraitMovesUpOneLevelWithNoExperience) {
    UIAlienAvatar* alien = Alien(2, 400.f);
    auto player = characters->GetPlayerCharacterLevelData("Crystallor");
    player->Level = 2;
    player->Exp = 400.f;
    // The manager's own record takes the place of the private one from Alien(), so the upgrade is
    // seen in the record the game keeps.
    alien->PlayerCharacterLevelData = player;
    alien->ReadyToUpgrade = true;
    alien->UpgradeAlien(false);
    EXPECT_EQ(player->Level, 3);
    EXPECT_FLOAT_EQ(player->Exp, 0.f);
    EXPECT_FALSE(alien->ReadyToUpgrade);
    // The portrait still holds the level left: with no experience its bar is empty.
    EXPECT_FLOAT_EQ(alien->ExperienceBar->fillAmount(), 0.f);

    // Called again at the catalogue's last level, with ReadyToUpgrade still down from the first
    // upgrade, it must not move on to 6.
    player->Level = 5;
    alien->UpgradeAlien(false);
    EXPECT_EQ(player->Level, 5);
}

TEST_F(UpgradePortraits, StatBarsShowTimeInTenthsAndTheRandomShareLonger) {
    struct Case {
        float seconds;
        float fill;
    };
    // The expected fills match a share of 30 seconds rounded to the nearest tenth: 22.5 / 30 =
    // 0.75 gives 0.8, 20 / 30 = 0.67 gives 0.7 and 25 / 30 = 0.83 gives 0.8 again, so 22.5 and 25
    // seconds look the same on the bar.
    for (const Case& c :
         {Case{22.5f, 0.8f}, Case{20.f, 0.7f}, Case{25.f, 0.8f}, Case{15.f, 0.5f}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_FLOAT_EQ(UIShiftcoreLevelBarController::TransformationTimeShare(c.seconds), c.fill);
    }

    platform::GameObject* root = world.Create("Bars");
    auto* bars = root->AddComponent<UIShiftcoreLevelBarController>();
    bars->RandomChangeImage = AddImage("Random", root);
    bars->NextRandomChangeImage = AddImage("NextRandom", root);
    bars->TransformationTimeImage = AddImage("Time", root);
    bars->NextTransformationTimeImage = AddImage("NextTime", root);
    bars->RateOfRechargeImage = AddImage("Rate", root);
    bars->NextRateOfRechargeImage = AddImage("NextRate", root);
    ShiftcoreLevelData current;
    current.Randomness = 0.5f;
    current.TransformationTime = 20.f;
    current.RechargeingTimeUIPercentage = 0.2f;
    ShiftcoreLevelData next;
    next.Randomness = 0.6f;
    next.TransformationTime = 25.f;
    next.RechargeingTimeUIPercentage = 0.4f;

    // Shown on its own, the current record gets 0.1 added to its random share, 0.5 becoming 0.6.
    // The time goes through the rounding above, 20 giving 0.7, and the recharge share is used as
    // it is.
    bars->GetCurrentShiftcorePercentages(&current);
    EXPECT_FLOAT_EQ(bars->RandomChangeImage->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(bars->TransformationTimeImage->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(bars->RateOfRechargeImage->fillAmount(), 0.2f);

    // Beside a next record the current random share is drawn plain, at 0.5, and the 0.1 goes to
    // the next one, 0.6 becoming 0.7. Running this after the single view shows that the current
    // bar is drawn again and not left at 0.6.
    bars->GetNextShiftcorePercentages(&current, &next);
    EXPECT_FLOAT_EQ(bars->RandomChangeImage->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bars->NextRandomChangeImage->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(bars->NextTransformationTimeImage->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(bars->NextRateOfRechargeImage->fillAmount(), 0.4f);

    // No record: the bars stay.
    bars->GetCurrentShiftcorePercentages(nullptr);
    // The 0.5 from the comparison stays; drawing the current record on its own again would have
    // given 0.6.
    EXPECT_FLOAT_EQ(bars->RandomChangeImage->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace Vorta
