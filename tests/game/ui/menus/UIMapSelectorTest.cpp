/*
 * Checks the map selector, which shows one card per adventure and works out from the player's
 * record and the top level what each card displays. A rig supplies the maps and the stored player;
 * Init then fills the cards, so the player must be set up before it. Choosing a card or unlocking
 * everything does not load anything within the test: the request is read back from the loading
 * manager, and the chosen level from the preferences. The last test runs the same Init on the
 * packaged window to check its authored data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/VortaLoadingManager.h"
#include "game/progression/MapRig.h"
#include "game/progression/VortaStoryGameMode.h"
#include "game/ui/menus/UIMapSelector.h"
#include "game/ui/menus/UIMapSelectorItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

using platform::GameObject;
using testing::MapRig;

// The rig's two maps as cards (chapter 0 from level 1, chapter 1 from level 31) and a
// coming-soon card, in a selector.
class UIMapSelectorTest : public ::testing::Test {
  protected:
    // The selector must exist before the cards, because Card parents them to its object. A card's
    // position in Maps is the index that SelectMap takes.
    void SetUp() override {
        selector = rig.scene.world.Create("UI_MapSelection")->AddComponent<UIMapSelector>();
        selector->Maps = {Card("0", "LVL_0001"), Card("1", "LVL_0031")};
        selector->ComingSoonCard = rig.scene.world.Create("ComingSoon", selector->gameObject());
    }

    UIMapSelectorItem* Card(const std::string& chapter, const std::string& firstLevel) {
        GameObject* root = rig.scene.world.Create("Card_" + chapter, selector->gameObject());
        auto* card = root->AddComponent<UIMapSelectorItem>();
        card->Chapter = chapter;
        card->FirstLevelId = firstLevel;
        // The tests expect this key to come back unchanged as the title.
        card->ChapterTitleKey = "The forest";
        card->ChapterNumber =
            rig.scene.world.Create("Number", root)->AddComponent<platform::Text>();
        card->ChapterTitle = rig.scene.world.Create("Title", root)->AddComponent<platform::Text>();
        card->StarsCounter = rig.scene.world.Create("Stars", root)->AddComponent<platform::Text>();
        card->ChapterBanner =
            rig.scene.world.Create("Banner", root)->AddComponent<platform::Image>();
        // Both cards share the fixture's two sprites, so comparing the banner's pointer is enough
        // to tell a locked card from an unlocked one.
        card->EnabledSprite = &enabled;
        card->DisableSprite = &disabled;
        card->CinematicButton = rig.scene.world.Create("Cinematic", root);
        return card;
    }
    UIMapSelectorItem* CardAt(int index) { return selector->Maps[index].Get(); }
    // The menu mode asked for, or -1 when nothing was reloaded.
    static int ReloadedMode() {
        // GameModeToStart is a plain value that cannot say whether a reload was requested, so the
        // presence of the initial data decides.
        VortaLoadingManager* loading = VortaLoadingManager::Instance();
        return loading->GameModeInitialData ? loading->GameModeToStart : -1;
    }

    MapRig rig;
    platform::Sprite enabled{"enabled", "sheet", {}};
    platform::Sprite disabled{"disabled", "sheet", {}};
    UIMapSelector* selector = nullptr;
};

// Three stars and one star give 4, out of 30 levels times 3 stars, hence 4/90. Nothing is won in
// the second adventure, so its card shows the disabled banner and hides the cinematic button.
TEST_F(UIMapSelectorTest, CardsShowTheirAdventureStarsAndLock) {
    rig.Player({MapRig::Result("LVL_0001", 3), MapRig::Result("LVL_0002", 1)});
    // An index beyond the two cards, which Init must bring back to the first.
    selector->CurrentMapIndex = 4;
    selector->Init(true);

    EXPECT_EQ(selector->CurrentMapIndex, 0);
    struct Expected {
        const char* number;
        const char* stars;
        const platform::Sprite* banner;
        bool cinematic;
    };
    // Chapters 0 and 1 pack thirty levels each.
    const Expected expected[] = {{"Adventure 0", "4/90", &enabled, true},
                                 {"Adventure 1", "0/90", &disabled, false}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CardAt(i)->ChapterNumber->text(), expected[i].number);
        EXPECT_EQ(CardAt(i)->ChapterTitle->text(), "The forest");
        EXPECT_EQ(CardAt(i)->StarsCounter->text(), expected[i].stars);
        EXPECT_EQ(CardAt(i)->ChapterBanner->sprite(), expected[i].banner);
        EXPECT_EQ(CardAt(i)->CinematicButton->activeSelf(), expected[i].cinematic);
    }
}

// The locked card is tried first: once a reload has been requested its data stays on the loading
// manager, and a later check for -1 could not succeed.
TEST_F(UIMapSelectorTest, ALockedAdventureDoesNothingAndAnUnlockedOneReloadsTheMapPage) {
    rig.Player({MapRig::Result("LVL_0004", 2)}, "", "LVL_0005");
    selector->Init(true);

    selector->SelectMap(1);
    EXPECT_EQ(ReloadedMode(), -1);
    // The last played level must be untouched by the refused choice.
    EXPECT_EQ(platform::Prefs::GetString("pref_last_played_level"), "LVL_0005");

    // The adventure being played reloads anyway; an index below the cards takes the first.
    selector->SelectMap(-3);
    EXPECT_EQ(ReloadedMode(), 2);
    EXPECT_EQ(VortaLoadingManager::Instance()->GameModeInitialData->SectionToOpen, 1);
    // Choosing an adventure makes its card's first level the last played one, here replacing
    // LVL_0005.
    EXPECT_EQ(platform::Prefs::GetString("pref_last_played_level"), "LVL_0001");
}

// A card is published when its first level is not above the top level: the second card starts at
// level 31, so LVL_0031 keeps it and LVL_0030 hides it. A top level without a number hides neither
// card. The coming-soon card goes at LVL_0120 but is still there at LVL_0119.
TEST_F(UIMapSelectorTest, TheTopLevelDecidesTheComingSoonCardAndWhichAdventuresArePublished) {
    struct Case {
        const char* topLevel;
        bool comingSoon;
        bool secondCard;
    };
    const Case cases[] = {
        {"LVL_0120", false, true},    {"LVL_0119", true, true},  {"LVL_0031", true, true},
        {"the last one", true, true}, {"LVL_0030", true, false}, {"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topLevel);
        rig.Player({}, c.topLevel);
        // Switched back on before each Init, so a card hidden by the previous case does not affect
        // this one.
        selector->ComingSoonCard->SetActive(true);
        CardAt(1)->gameObject()->SetActive(true);
        selector->Init(true);
        EXPECT_EQ(selector->ComingSoonCard->activeSelf(), c.comingSoon);
        EXPECT_EQ(CardAt(1)->gameObject()->activeSelf(), c.secondCard);
        EXPECT_TRUE(CardAt(0)->gameObject()->activeSelf());
    }
}

// The star count needs a numeric chapter, whereas the heading uses the chapter text as it stands.
// The lock and the top-level check must still work for that card, and the other card keeps its
// count.
TEST_F(UIMapSelectorTest, AChapterThatIsNotANumberLeavesOnlyTheStarsCounterOut) {
    rig.Player({MapRig::Result("LVL_0001", 3)}, "LVL_0010");
    CardAt(1)->Chapter = "one";
    selector->Init(true);

    EXPECT_FALSE(CardAt(1)->StarsCounter->gameObject()->activeSelf());
    EXPECT_EQ(CardAt(1)->ChapterNumber->text(), "Adventure one");
    EXPECT_EQ(CardAt(1)->ChapterBanner->sprite(), &disabled);
    EXPECT_FALSE(CardAt(1)->gameObject()->activeSelf()) << "still above the top level";
    EXPECT_EQ(CardAt(0)->StarsCounter->text(), "3/90");
}

// InitCinematic leaves its request in preferences: the story to play, the mode to start afterwards
// and a level. Both rounds use the second card, so the level differs because of the cinematic's
// name alone.
TEST_F(UIMapSelectorTest, TheCinematicButtonReplaysTheStoryBackToTheMenu) {
    struct Case {
        const char* cinematic;
        const char* level;
    };
    const Case cases[] = {{"UI_Cinematic_00", "ShowNextCinematic"},
                          {"UI_Cinematic_01", "LVL_0031"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cinematic);
        CardAt(1)->InitCinematic(c.cinematic);
        EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_STORY_ID), c.cinematic);
        EXPECT_EQ(platform::Prefs::GetInt(VortaStoryGameMode::PREF_GAMEMODETOSTART_ID), 2);
        EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_LEVEL_ID), c.level);
    }
}

// The second adventure starts at level 31 and has thirty levels, so its last is 60. The player
// already has one star there.
TEST_F(UIMapSelectorTest, UnlockingAllLevelsRecordsTheSecondAdventuresLastLevelAndReloads) {
    rig.Player({MapRig::Result("LVL_0060", 1)});
    selector->UnLockAllLevels();

    const auto levels = rig.scene.Stored()->Levels;
    ASSERT_TRUE(levels);
    // Still a single record, now with three stars: the existing result is raised instead of a
    // second one being added.
    ASSERT_EQ(levels->size(), 1u);
    EXPECT_EQ(levels->front()->Stars, 3);
    EXPECT_EQ(ReloadedMode(), 2);
    EXPECT_EQ(VortaLoadingManager::Instance()->GameModeInitialData->PopUpToOpen, 36);
}

// The packaged selector: a card per chapter, each numbered as its map, and the coming-soon card.
TEST(PackagedMapSelector, ACardPerAdventureFromItsFirstLevelAndTheComingSoonCard) {
    MapRig rig;
    // Finishing level 30 opens the second adventure but not the third. The top level of 75
    // publishes the cards starting at 1, 31 and 61, and hides the one starting at 76, just above
    // it. So the third card is visible yet locked.
    rig.Player({MapRig::Result("LVL_0030", 3)}, "LVL_0075");
    GameObject* window = platform::Object::Instantiate(
        platform::Resources::LoadTemplate("UI/PopUps/UI_MapSelection"));
    ASSERT_TRUE(window);
    auto* selector = window->GetComponent<UIMapSelector>();
    ASSERT_TRUE(selector);
    selector->Init(true);

    struct Expected {
        const char* chapter;
        const char* firstLevel;
        bool published;
        bool unlocked;
    };
    const Expected expected[] = {{"0", "LVL_0001", true, true},   {"1", "LVL_0031", true, true},
                                 {"2", "LVL_0061", true, false},  {"3", "LVL_0076", false, false},
                                 {"4", "LVL_0091", false, false}, {"5", "LVL_0106", false, false}};
    // Asserted, not just expected, because the loop below indexes Maps by the expected count.
    ASSERT_EQ(selector->Maps.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        UIMapSelectorItem* card = selector->Maps[i].Get();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Chapter, expected[i].chapter);
        EXPECT_EQ(card->FirstLevelId, expected[i].firstLevel);
        EXPECT_EQ(card->gameObject()->activeSelf(), expected[i].published);
        // Guards the sprite comparison: a missing banner picture and a missing card sprite would
        // otherwise match as two nulls.
        ASSERT_TRUE(card->ChapterBanner && card->EnabledSprite && card->DisableSprite);
        EXPECT_EQ(card->ChapterBanner->sprite(),
                  expected[i].unlocked ? card->EnabledSprite.Get() : card->DisableSprite.Get());
        ASSERT_TRUE(card->StarsCounter);
        // A hidden counter would mean that the card's chapter is not a number, so this must hold
        // for unpublished cards too.
        EXPECT_TRUE(card->StarsCounter->gameObject()->activeSelf());
    }
    EXPECT_EQ(selector->Maps[0]->StarsCounter->text(), "3/90");
    ASSERT_TRUE(selector->ComingSoonCard);
    EXPECT_TRUE(selector->ComingSoonCard->activeSelf());
}

}  // namespace
}  // namespace Vorta
