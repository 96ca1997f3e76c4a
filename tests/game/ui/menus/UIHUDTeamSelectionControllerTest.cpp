/*
 * Opens the team selection window over a booted game and checks how taps change the team and the
 * items carried, what is saved and which events are raised. The fixture stores a player, boots
 * through the splash scene and then works with the live player manager. Arrange sets a known team
 * and stock, Open chooses the slot through the game mode and shows the window, and the tests click
 * its named buttons. Results are read from memory, from the saved preferences and from counters
 * fed by static events, which the fixture unsubscribes from when it goes. The last test needs no
 * game: it drives a single item avatar by raising the selection's events itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/AliensConfigData.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDCollectibleItem.h"
#include "game/ui/hud/UITutorialTeamConfiguration.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UICollectibleItemAvatar.h"
#include "game/ui/menus/UIHUDAlien.h"
#include "game/ui/menus/UIHUDTeamSelectionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

constexpr int kSplash = 2;
constexpr int kTeamSelection = static_cast<int>(VortaPopUpType::TeamSelection);
constexpr int kImproveAlien = static_cast<int>(VortaPopUpType::ImproveAlien);
using Team = std::vector<std::string>;
using Items = std::vector<std::string>;

// The menu's first-time walkthrough, seen already, so that its overlays cover nothing.
const std::vector<std::string> kMenuTutorials = {"Open_TeamSelection", "Team_Section_Tutorial",
                                                 "Team_Configuration", "Map_Section_Tutorial"};

// The packaged team selection in the menu of a returning player whose team is the ice, fire
// and cube aliens, with the thorn alien switched off in the configuration.
class TeamSelectionScreen : public ::testing::Test {
  protected:
    TeamSelectionScreen() {
        // The player and the tutorial flags are stored before the scene loads, so that the boot
        // finds them in the preferences.
        testing::StoreReturningPlayer();
        for (const std::string& key : kMenuTutorials) platform::Prefs::SetInt(key, 1);
        platform::SceneManager::LoadScene(kSplash);
        // Stepped time carries the game from the splash into the menu. The managers are fetched
        // only afterwards.
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        players = game->VortaPlayerManager();
        // Set after the boot, so that loading cannot replace it, and before any window opens,
        // since the list shows an alien's lock from it.
        auto aliens = std::make_shared<AliensConfigData>();
        aliens->SetState("Thornak", false);
        VortaConfigManager::Instance()->AliensConfig = aliens;
        // The destructor unsubscribes by position, so the order of these tokens has to match the
        // order used there.
        tokens_ = {
            UIHUDTeamSelectionController::OnTeamSelectionClosed.Subscribe([this] { ++closed; }),
            UIHUDTeamSelectionController::OnItemSelected.Subscribe([this] { ++itemTaps; }),
            VortaPlayerManager::OnTeamChanged.Subscribe([this] { ++teamChanges; }),
        };
        changeToken_ = UIHUDTeamSelectionController::OnChangeItemSelected.Subscribe(
            [this](const std::string& item, const std::string& alien, bool equipped) {
                // A change is kept as one line of text, such as "Defense2 Crystallor on", so a
                // whole sequence can be compared with a list.
                changes.push_back(item + " " + alien + " " + (equipped ? "on" : "off"));
            });
    }
    // The events are static and outlive the fixture. A handler left subscribed would run with a
    // dangling this in a later test.
    ~TeamSelectionScreen() override {
        UIHUDTeamSelectionController::OnTeamSelectionClosed.Unsubscribe(tokens_[0]);
        UIHUDTeamSelectionController::OnItemSelected.Unsubscribe(tokens_[1]);
        VortaPlayerManager::OnTeamChanged.Unsubscribe(tokens_[2]);
        UIHUDTeamSelectionController::OnChangeItemSelected.Unsubscribe(changeToken_);
    }

    // The starting team, saved: `carried` on the ice alien and `stock` free copies of each item.
    void Arrange(const Items& carried, const std::map<std::string, int>& stock) {
        players->SetTeam({"Crystallor", "Pyrokin", "Quadrox"});
        for (const auto& record : players->GetPlayerInventory()) {
            const auto copies = stock.find(record->Id);
            // Items that `stock` does not name are set to 0, so no copies remain from an earlier
            // case.
            record->MaxUsages = copies == stock.end() ? 0 : copies->second;
        }
        // Clears the starting team and the alien that the cases swap in, since an earlier case may
        // have left items on them. The ice alien gets its own list just after.
        for (const char* id : {"Crystallor", "Pyrokin", "Quadrox", "Dashrex"})
            players->GetPlayerCharacter(id)->Inventory = Items{};
        players->GetPlayerCharacter("Crystallor")->Inventory = carried;
        // Saved here, so that the preferences also start from this state and Saved() cannot show
        // an earlier case.
        players->SavePlayer();
        // Last on purpose: SetTeam above can announce a team change, and the tests count only what
        // happens after the arrangement.
        teamChanges = itemTaps = 0;
        changes.clear();
    }
    // The window as a team panel opens it for `slot`.
    UIHUDTeamSelectionController* Open(int slot) {
        // The window takes its slot from the game mode, so it has to be set before Show. A value
        // of -1 means that no slot is chosen.
        game->CurrentGameplayGameMode()->CurrentTeamMemberSelected = slot;
        PlexaRunnerEngine::UIManager* window = game->PopUpManager()->Show(kTeamSelection, false);
        auto* screen = window ? window->GetComponent<UIHUDTeamSelectionController>() : nullptr;
        // Not fatal, because a googletest ASSERT cannot be used in a function that returns a
        // value. Callers assert the pointer themselves.
        EXPECT_TRUE(screen);
        return screen;
    }
    int Stock(const std::string& itemId) {
        for (const auto& record : players->GetPlayerInventory())
            if (record->Id == itemId) return record->MaxUsages;
        // Tells an item without a record (-1) from one with a record and no copies (0).
        return -1;
    }
    // What the preferences hold now.
    std::shared_ptr<PlexaRunnerEngine::PlayerData> Saved() {
        // Read afresh from storage on each call, so it shows what would survive a restart and not
        // the manager's state in memory.
        return VortaPlayerData().Deserialize(platform::Prefs::GetString("player"));
    }
    // Null when no entry has the id, so tests check the result before relying on it.
    static UIHUDAlien* Entry(UIHUDTeamSelectionController* screen, const std::string& id) {
        for (const auto& alien : screen->AlienList)
            if (alien->CharacterDataId == id) return alien.Get();
        return nullptr;
    }
    static UICollectibleItemAvatar* Tile(UIHUDTeamSelectionController* screen,
                                         const std::string& id) {
        for (const auto& item : screen->Items)
            if (item->CollectibleItemId == id) return item->Avatar.Get();
        return nullptr;
    }
    // The tiles whose equipped mark shows.
    static Items Marked(UIHUDTeamSelectionController* screen) {
        // The marks come in the list's own order. An empty result means that no tile is marked.
        Items marked;
        for (const auto& item : screen->Items)
            if (item->Avatar->ImageOn->gameObject()->activeSelf())
                marked.push_back(item->CollectibleItemId);
        return marked;
    }

    // Declared first and so destroyed last. The pointers after it own nothing.
    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    VortaPlayerManager* players = nullptr;
    int closed = 0;
    int itemTaps = 0;
    int teamChanges = 0;
    std::vector<std::string> changes;

  private:
    std::vector<int> tokens_;
    int changeToken_ = 0;
};

TEST_F(TeamSelectionScreen, TapsChangeTheTeamAndTheItemsAsTheRulesSayAndSaveAtOnce) {
    struct Case {
        std::string name;
        int slot;
        Items carried;
        std::map<std::string, int> stock;
        std::string tap;  // a button of the window
        Team team;
        // What Crystallor carries afterwards, even when the tap was made for another slot or put
        // another alien in its place.
        Items iceAlienItems;
        // Only the items named here are checked, both in memory and in the saved player.
        std::map<std::string, int> stockAfter;
        std::vector<std::string> changes;
    };
    const Team start = {"Crystallor", "Pyrokin", "Quadrox"};
    // Copies move between alien and stock. Swapping Attack1 for Defense2 with 2 in stock returns
    // one Attack1, so 0 becomes 1, and takes one Defense2, so 2 becomes 1. Replacing an alien
    // returns all it carried, one copy each. A tile without copies on an alien lacking it is still
    // reported, as "off", and moves nothing. With no usable slot, a tap changes nothing and
    // reports nothing.
    const std::vector<Case> cases = {
        {"an alien of another slot", 0, {}, {}, "TeamSelectionAlienPyrokin", start, {}, {}, {}},
        {"an alien with no slot chosen",
         -1,
         {},
         {},
         "TeamSelectionAlienDashrex",
         start,
         {},
         {},
         {}},
        {"an alien for a slot no widget has",
         5,
         {},
         {},
         "TeamSelectionAlienDashrex",
         start,
         {},
         {},
         {}},
        {"replacing an alien carrying two items",
         0,
         {"Attack1", "Defense2"},
         {},
         "TeamSelectionAlienDashrex",
         {"Dashrex", "Pyrokin", "Quadrox"},
         {},
         {{"Attack1", 1}, {"Defense2", 1}},
         {}},
        {"a tile without copies on an alien lacking it",
         1,
         {"Attack1"},
         {},
         "TeamSelectionItemDefense1",
         start,
         {"Attack1"},
         {{"Defense1", 0}, {"Attack1", 0}},
         {"Defense1 Pyrokin off"}},
        {"the carried item again",
         0,
         {"Attack1"},
         {},
         "TeamSelectionItemAttack1",
         start,
         {},
         {{"Attack1", 1}},
         {"Attack1 Crystallor off"}},
        {"another item with copies",
         0,
         {"Attack1"},
         {{"Defense2", 2}},
         "TeamSelectionItemDefense2",
         start,
         {"Defense2"},
         {{"Attack1", 1}, {"Defense2", 1}},
         {"Defense2 Crystallor on"}},
        {"an item with no slot chosen",
         -1,
         {},
         {{"Defense2", 2}},
         "TeamSelectionItemDefense2",
         start,
         {},
         {{"Defense2", 2}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the full arrangement, so they can be reordered or run alone.
        Arrange(c.carried, c.stock);
        UIHUDTeamSelectionController* screen = Open(c.slot);
        ASSERT_TRUE(screen);
        ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed(c.tap), "");
        EXPECT_EQ(screen->GetActualTeamSelection(), c.team);
        EXPECT_EQ(players->GetTeam(), c.team);
        // Replacing an alien is announced exactly once, and a refused tap not at all.
        EXPECT_EQ(teamChanges, c.team == start ? 0 : 1);
        EXPECT_EQ(players->GetPlayerCharacter("Crystallor")->Inventory, c.iceAlienItems);
        for (const auto& [item, copies] : c.stockAfter) EXPECT_EQ(Stock(item), copies) << item;
        EXPECT_EQ(changes, c.changes);
        // An item tap that counts raises both item events once, so the two tallies match; an
        // ignored tap raises neither.
        EXPECT_EQ(itemTaps, int(c.changes.size()));

        // Checked before the window closes, so the saving has to come from the tap itself and not
        // from the closing.
        const auto saved = Saved();
        ASSERT_TRUE(saved && saved->Team && saved->Characters && saved->Inventory);
        EXPECT_EQ(*saved->Team, c.team);
        for (const auto& character : *saved->Characters) {
            if (character->CharacterId == "Crystallor") {
                // The saved list is optional, and a missing one is taken as empty.
                EXPECT_EQ(character->Inventory.value_or(Items{}), c.iceAlienItems);
            }
        }
        for (const auto& record : *saved->Inventory) {
            if (c.stockAfter.count(record->Id)) {
                EXPECT_EQ(record->MaxUsages, c.stockAfter.at(record->Id)) << record->Id;
            }
        }
        // Closed so that the next case opens the window afresh for its own slot.
        screen->ClosePopUp(false);
    }
}

TEST_F(TeamSelectionScreen, TheSlotsItemTileIsMarkedASecondAfterOpeningAndFollowsTheTaps) {
    Arrange({"Attack1"}, {{"Defense2", 1}});
    UIHUDTeamSelectionController* screen = Open(0);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->TeamMemberSelector->gameObject()->activeSelf());
    // No mark at 0.8 s and a mark at 1.2 s bracket the delay without depending on the exact frame
    // in which it ends.
    world.StepSeconds(0.8);
    EXPECT_EQ(Marked(screen), Items{});
    world.StepSeconds(0.4);
    EXPECT_EQ(Marked(screen), Items{"Attack1"});

    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("TeamSelectionItemDefense2"), "");
    // Once the window has settled, a tap moves the mark at once; no further time is stepped here.
    EXPECT_EQ(Marked(screen), Items{"Defense2"});
    // The fire alien carries nothing.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("TeamSelectionSlot1"), "");
    // Tapping a slot's own button changes the slot inside the open window, and the marks and texts
    // follow the alien in it.
    EXPECT_EQ(screen->CurrentTeamMemberSelected, 1);
    EXPECT_EQ(Marked(screen), Items{});
    // A slot whose alien carries nothing clears the text instead of keeping the last item's.
    EXPECT_EQ(screen->ObjectTitle->text(), "");
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("TeamSelectionSlot0"), "");
    // Coming back shows Defense2 and not Attack1, so the mark is read from what the alien now
    // carries.
    EXPECT_EQ(Marked(screen), Items{"Defense2"});
    EXPECT_EQ(screen->ObjectTitle->text(), "Defence Boost II");
    EXPECT_EQ(screen->ObjectDescription->text(), "Raises your aliens' defence.");
}

TEST_F(TeamSelectionScreen, TheListLocksTheSwitchedOffAlienAndDimsTheTeamAsItChanges) {
    Arrange({}, {});
    UIHUDTeamSelectionController* screen = Open(0);
    ASSERT_TRUE(screen);
    // The opacity of an alien's picture in the list: 0.4 for one already in the team, 1 for one
    // that can be picked.
    auto alpha = [&](const std::string& id) {
        return Entry(screen, id)->Avatar->Avatar->color().a;
    };
    UIHUDAlien* locked = Entry(screen, "Thornak");
    ASSERT_TRUE(locked && locked->Avatar && locked->Avatar->Avatar->sprite());
    // The lock replaces the alien's own picture.
    EXPECT_EQ(locked->Avatar->Avatar->sprite()->name(), "level_locked");
    // The click has to be refused: any text other than an empty string means that the button could
    // not be clicked.
    EXPECT_NE(platform::UiAutomation::TryClickButtonNamed("TeamSelectionAlienThornak"), "");
    EXPECT_EQ(screen->GetActualTeamSelection(), (Team{"Crystallor", "Pyrokin", "Quadrox"}));
    for (const auto& [id, dimmed] : std::map<std::string, bool>{
             {"Crystallor", true}, {"Pyrokin", true}, {"Quadrox", true}, {"Dashrex", false}}) {
        SCOPED_TRACE(id);
        EXPECT_FLOAT_EQ(alpha(id), dimmed ? 0.4f : 1.f);
    }

    // Slot 0 is open, so Dashrex takes Crystallor's place. The two opacities trade values in the
    // open list, without the window being opened again.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("TeamSelectionAlienDashrex"), "");
    EXPECT_FLOAT_EQ(alpha("Dashrex"), 0.4f);
    EXPECT_FLOAT_EQ(alpha("Crystallor"), 1.f);
    EXPECT_EQ(screen->Team[0]->CharacterDataId, "Dashrex");
    // The alien marker sits on the new alien's entry.
    EXPECT_TRUE(screen->AlienListMemberSelector->rectTransform()->anchoredPosition() ==
                dynamic_cast<platform::RectTransform*>(Entry(screen, "Dashrex")->transform())
                    ->anchoredPosition());
}

TEST_F(TeamSelectionScreen, TheTutorialPicksWhileTheWindowIsUpAndClosingIsAnnounced) {
    Arrange({}, {{"Attack1", 1}});
    UIHUDTeamSelectionController* screen = Open(2);
    ASSERT_TRUE(screen);
    // The tutorial speaks to the window through events instead of clicks. The alien is picked
    // first, since the item goes to whichever alien then holds slot 2.
    UITutorialTeamConfiguration::OnSelectAlienTutorial.Raise("Mechlin");
    UITutorialTeamConfiguration::OnSelectItemTutorial.Raise("Attack1");
    EXPECT_EQ(players->GetTeam(), (Team{"Crystallor", "Pyrokin", "Mechlin"}));
    EXPECT_EQ(players->GetPlayerCharacter("Mechlin")->Inventory, Items{"Attack1"});

    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("TeamSelectionCloseButton"), "");
    // The handler has counted one closing so far. The count keeps running through the test, so the
    // second closing below brings it to 2.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game->PopUpManager()->IsFirstInQueue(kTeamSelection));
    // Raised with the window gone: the team must not change, which shows that the window stops
    // listening when it closes.
    UITutorialTeamConfiguration::OnSelectAlienTutorial.Raise("Aquaryx");
    EXPECT_EQ(players->GetTeam(), (Team{"Crystallor", "Pyrokin", "Mechlin"}));

    screen = Open(1);
    ASSERT_TRUE(screen);
    // Closing through Close directly, and not by the button, has to be announced just the same.
    screen->Close(true, nullptr);
    EXPECT_EQ(closed, 2);
}

TEST_F(TeamSelectionScreen, ItsTutorialRunsOnceAndCountsAsTheMenusAndTheTeamSectionsToo) {
    // The fixture marks these tutorials as seen, so they are cleared here to let the window offer
    // its own.
    for (const std::string& key : kMenuTutorials) platform::Prefs::DeleteKey(key);
    // The walkthrough is offered once the third level is open.
    auto second = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
    // Adding the second level to the completed ones is what opens the third.
    second->Id = "LVL_0002";
    players->Player()->Levels->push_back(second);
    // Inactive objects are counted too, so a tutorial that exists but is hidden is not missed.
    auto tutorials = [] {
        return platform::World::Current()
            .FindObjectsOfType<UITutorialTeamConfiguration>(true)
            .size();
    };
    ASSERT_EQ(tutorials(), 0u);
    UIHUDTeamSelectionController* screen = Open(0);
    ASSERT_TRUE(screen);
    EXPECT_EQ(tutorials(), 1u);
    // Showing this one tutorial marks the two related ones as seen as well, while the map's stays
    // unseen.
    for (const char* key : {"Team_Configuration", "Open_TeamSelection", "Team_Section_Tutorial"})
        EXPECT_EQ(platform::Prefs::GetInt(key), 1) << key;
    EXPECT_EQ(platform::Prefs::GetInt("Map_Section_Tutorial"), 0);
    screen->ClosePopUp(false);
    ASSERT_TRUE(Open(1));
    // Still 1 and not 2: the tutorial made by the first opening is the one counted, and the second
    // opening adds none.
    EXPECT_EQ(tutorials(), 1u);
}

TEST_F(TeamSelectionScreen, TheDetailsButtonShowsTheSlotsAlienInItsUpgradePopUp) {
    Arrange({}, {});
    ASSERT_TRUE(Open(0));
    // The window is open for slot 0 but the button belongs to slot 1, so the alien shown must be
    // the one of the button's slot, Pyrokin.
    ASSERT_EQ(platform::UiAutomation::TryClickButtonNamed("TeamSelectionSlot1Details"), "");
    EXPECT_EQ(game->CurrentGameplayGameMode()->CharacterIdSelected, "Pyrokin");
    EXPECT_TRUE(game->PopUpManager()->IsFirstInQueue(kImproveAlien));
}

TEST_F(TeamSelectionScreen, ItemTextsNameTheTierAndTheAmountAndBadIdsLeaveThem) {
    UIHUDTeamSelectionController* screen = Open(0);
    ASSERT_TRUE(screen);
    struct Case {
        std::string itemId;
        std::string title, description;
    };
    // The order matters. An unknown id leaves the texts of the row before it, so the second row
    // expects Attack3's again, while an empty id clears them.
    const std::vector<Case> cases = {
        {"Attack3", "Attack Boost III", "Raises your aliens' attack."},
        {"NoSuchItem", "Attack Boost III", "Raises your aliens' attack."},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        screen->SetAlienItemText(c.itemId);
        EXPECT_EQ(screen->ObjectTitle->text(), c.title);
        EXPECT_EQ(screen->ObjectDescription->text(), c.description);
    }
    // The type decides which field becomes the text: type 1 gives the quantity, "3", and type 2
    // gives the fraction as a percentage, so 0.3 becomes "30".
    PlexaRunnerEngine::ItemData defence, coins;
    defence.Type = 1;
    defence.Quantity = 3;
    coins.Type = 2;
    coins.Percentage = 0.3f;
    EXPECT_EQ(screen->GetItemAmount(defence), "3");
    EXPECT_EQ(screen->GetItemAmount(coins), "30");
}

// An item tile's avatar alone, following the selection's events.
TEST(CollectibleItemAvatar, ShowsTheCopiesAndFollowsTheSelectionsMark) {
    platform::testing::TestWorld world;
    platform::GameObject* root = world.Create("Tile");
    // The avatar is wired by hand, in place of a packaged tile, before Init uses these parts.
    auto* avatar = root->AddComponent<UICollectibleItemAvatar>();
    avatar->Image = root->AddComponent<platform::Image>();
    // Starts dim, so that a later opacity of 1 has to come from the avatar.
    avatar->Image->SetColor({1.f, 1.f, 1.f, 0.4f});
    avatar->ImageOn = world.Create("Mark", root)->AddComponent<platform::Image>();
    avatar->AmountCounter = world.Create("Amount", root)->AddComponent<platform::Text>();
    // Hidden first, so that its being active after Init is the avatar's doing.
    avatar->AmountCounter->gameObject()->SetActive(false);
    auto record = std::make_shared<PlexaRunnerEngine::PlayerCollectibleItemData>();
    record->Id = "Coin2";
    record->MaxUsages = 0;
    avatar->CollectibleItemData = record;
    avatar->Init(true);
    EXPECT_EQ(avatar->AmountCounter->text(), "x0");
    EXPECT_TRUE(avatar->AmountCounter->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(avatar->Image->color().a, 0.4f) << "no copy left: the picture stays dim";

    struct Case {
        std::string name;
        std::string itemId;
        bool equipped;
        bool marked;
    };
    using Selection = UIHUDTeamSelectionController;
    // The rows share one avatar and run in order: the second takes the mark off, so the third
    // proves that it can come back, and the fourth removes it for its own item.
    const std::vector<Case> cases = {
        {"its own item put on", "Coin2", true, true},
        {"another item", "Coin3", true, false},
        {"its own item again", "Coin2", true, true},
        {"its own item taken off", "Coin2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection::OnChangeItemSelected.Raise(c.itemId, "Crystallor", c.equipped);
        EXPECT_EQ(avatar->ImageOn->gameObject()->activeSelf(), c.marked);
    }
    EXPECT_FALSE(record->IsEquipped);
    // Choosing a team member sends the id of the item that member carries. A match marks the tile
    // and brightens the picture even with no copies left, because the item is in use.
    Selection::OnTeamMemberSelected.Raise("Coin2");
    EXPECT_TRUE(avatar->ImageOn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(avatar->Image->color().a, 1.f) << "equipped";
    // An empty id stands for a member who carries nothing, so the mark goes.
    Selection::OnTeamMemberSelected.Raise("");
    EXPECT_FALSE(avatar->ImageOn->gameObject()->activeSelf());

    // Not equipped, with two copies and a dim picture again: the copies alone have to account for
    // the full opacity below.
    record->IsEquipped = false;
    record->MaxUsages = 2;
    avatar->Image->SetColor({1.f, 1.f, 1.f, 0.4f});
    // This event carries no item, so the avatar has to read its own record again to show "x2".
    Selection::OnItemSelected.Raise();
    EXPECT_EQ(avatar->AmountCounter->text(), "x2");
    EXPECT_FLOAT_EQ(avatar->Image->color().a, 1.f);

    // Deactivating the tile ends its subscriptions, so an event that would otherwise mark it
    // leaves the mark off.
    root->SetActive(false);
    Selection::OnTeamMemberSelected.Raise("Coin2");
    EXPECT_FALSE(avatar->ImageOn->gameObject()->activeSelf()) << "no longer listening";
}

}  // namespace
}  // namespace Vorta
