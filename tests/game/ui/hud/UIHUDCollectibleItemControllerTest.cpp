/*
 * Checks how collectible items reach the HUD, once as a badge driven by transformation events and
 * once as tiles set up by Init. Both tests share a fixture that fills the manager singletons with
 * the item catalogue, a player parsed from JSON and a small sprite table. The badge path goes from
 * an alien's id to that character's inventory, then to an item and its sprite. The tile path goes
 * from an item id to the player's owned records and on to the avatar, which shows a count and an
 * opacity.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemListData.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/services/SpriteProvider.h"
#include "game/ui/hud/TriggerRecorder.h"
#include "game/ui/hud/UIHUDCollectibleItem.h"
#include "game/ui/hud/UIHUDCollectibleItemController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta::testing {
namespace {

// A player whose fire alien carries the second attack item and whose ice alien carries none,
// owning two entries of the first attack item, over the packaged item catalogue.
class Items : public ::testing::Test {
  protected:
    Items() {
        PlexaRunnerEngine::ItemsManager::Instance()->CollectibleItemList =
            PlexaRunnerEngine::ItemListData().Deserialize(
                platform::Resources::LoadText("GameData/itemsdata").value_or(""));
        // The two Attack1 entries differ only in usages, 0 and 2, which lets a test tell which one
        // was picked. Attack3 is in Pyrokin's inventory but not among the owned records in "inv",
        // and Crystallor has no inventory at all.
        VortaPlayerManager::Instance()->SetPlayer(
            VortaPlayerData().Deserialize(std::string(R"({"player": {
            "chars": [{"id": "Pyrokin", "level": "1", "inventory": ["Attack2", "Attack3"]},
                      {"id": "Crystallor", "level": "1"}],
            "inv": [{"id": "Attack1", "gameid": "Attack1", "usages": "0"},
                    {"id": "Attack2", "gameid": "Attack2", "usages": "0", "equip": "True"},
                    {"id": "Attack1", "gameid": "Attack1", "usages": "2"}]}})")));
        SpriteProvider* sprites = SpriteProvider::Instance();
        // Only Attack2 gets a picture, so a lookup for another item finds none. The table keeps a
        // pointer to the fixture's own sprite, which is already constructed because members are
        // initialised before the constructor body runs.
        sprites->AtlasSet.emplace();
        (*sprites->AtlasSet)[SpriteAtlas::Items] =
            SpriteProvider::SpriteTable{{"Items/Attack2", &attack2}};
    }
    // The id must match a "chars" entry of the player, since that is where the alien's inventory
    // is listed.
    PlexaRunnerEngine::GameCharacter* Alien(const std::string& id) {
        auto* alien = world.Create(id)->AddComponent<PlexaRunnerEngine::GameCharacter>();
        alien->Id = id;
        return alien;
    }

    platform::testing::TestWorld world;
    platform::Sprite attack2{"attack2", "items", {}};
    platform::Sprite previous{"previous", "items", {}};
};

TEST_F(Items, TheBadgeShowsTheFirstListedItemFromTransformationStartToItsEnd) {
    TriggerRecorder recorder;
    platform::GameObject* root = world.Create("ItemBadge");
    platform::Animator* animator = recorder.Attach(root);
    auto* badge = root->AddComponent<UIHUDCollectibleItemController>();
    badge->ItemImage = world.Create("Item", root)->AddComponent<platform::Image>();
    badge->ItemImage->SetOverrideSprite(&previous);
    badge->Init(true);
    platform::GameObject* item = badge->ItemImage->gameObject();
    // Hidden by hand after Init, so the item can only be active later if an event activated it.
    item->SetActive(false);

    TransformationManager::OnTransformationStart.Raise(Alien("Crystallor"));
    // A null alien must be tolerated and, like one without items, must leave the badge hidden and
    // fire no trigger.
    TransformationManager::OnTransformationStart.Raise(nullptr);
    world.StepFrames(1);
    EXPECT_FALSE(item->activeSelf()) << "an alien without an item shows no badge";
    EXPECT_EQ(TriggerRecorder::Fired(animator), std::set<std::string>{});

    PlexaRunnerEngine::GameCharacter* fire = Alien("Pyrokin");
    TransformationManager::OnTransformationStart.Raise(fire);
    world.StepFrames(1);
    EXPECT_TRUE(item->activeSelf());
    // Pyrokin lists Attack2 before Attack3. The sprite has changed from "previous" to "attack2",
    // so the first entry was used.
    EXPECT_EQ(badge->ItemImage->overrideSprite()->name(), "attack2");
    EXPECT_EQ(TriggerRecorder::Fired(animator), std::set<std::string>{"in"});

    TransformationManager::OnTransformationEnds.Raise(fire);
    world.StepFrames(1);
    EXPECT_FALSE(item->activeSelf());
    // The set holds "out" alone, without the "in" seen earlier, so this check covers just the
    // closing step.
    EXPECT_EQ(TriggerRecorder::Fired(animator), std::set<std::string>{"out"});

    badge->SetItemEquipableImage(PlexaRunnerEngine::ItemsManager::Instance()->GetItem("Attack3"));
    EXPECT_EQ(badge->ItemImage->overrideSprite()->name(), "attack2")
        << "an item without a picture in the atlas leaves the previous one";
}

TEST_F(Items, ATileHandsTheLastOwnedRecordOfItsItemToItsAvatar) {
    struct Case {
        std::string item;
        std::string counter;  // "hidden" when nothing was handed over
        float alpha;
    };
    // For Attack1 the first record would give "x0" and the last gives "x2", so the counter text
    // reveals which one was handed over. Attack2 has no usages left, yet being equipped is enough
    // to show it at full opacity.
    const std::vector<Case> cases = {
        {"Attack1", "x2", 1.f},       // the later of the two entries, with copies left
        {"Attack2", "x0", 1.f},       // no copy left but equipped
        {"Attack3", "hidden", 0.5f},  // not owned
        {"Nothing", "hidden", 0.5f},  // not in the catalogue
        {"", "hidden", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        platform::GameObject* root = world.Create("Tile");
        auto* tile = root->AddComponent<UIHUDCollectibleItem>();
        tile->CollectibleItemId = c.item;
        tile->Avatar = world.Create("Avatar", root)->AddComponent<UICollectibleItemAvatar>();
        UICollectibleItemAvatar* avatar = tile->Avatar.Get();
        avatar->Image = avatar->gameObject()->AddComponent<platform::Image>();
        // Starting at half opacity makes both outcomes visible: 1 means the avatar was given a
        // record, while 0.5 means its image was left untouched.
        avatar->Image->SetColor({1.f, 1.f, 1.f, 0.5f});
        avatar->AmountCounter =
            world.Create("Counter", avatar->gameObject())->AddComponent<platform::Text>();
        // The counter starts inactive, so the "hidden" result below means that nothing switched it
        // on.
        avatar->AmountCounter->gameObject()->SetActive(false);
        tile->Init(true);

        EXPECT_TRUE(avatar->IsInitialized());
        // Folds the counter's active flag and its text into one string, so that a single table
        // column can describe both.
        EXPECT_EQ(avatar->AmountCounter->gameObject()->activeSelf() ? avatar->AmountCounter->text()
                                                                    : "hidden",
                  c.counter);
        EXPECT_FLOAT_EQ(avatar->Image->color().a, c.alpha);
    }
}

}  // namespace
}  // namespace Vorta::testing
