/*
 * Checks two duties of the menu game mode: giving lives back to a player who has run out, and
 * tinting the characters' materials when it starts. The lives test calls RestorePlayerLives and
 * follows the result through the player, the stored record, the OnLivesRestored event and the
 * success window. The tint test calls StartGameMode on the same two materials again and again and
 * compares their colours. Both walk a table of cases over one scene, so each round first resets
 * the state it depends on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/StoreData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIStoreItemBuySuccess.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"

namespace Vorta {
namespace {

constexpr int kShopSuccess = static_cast<int>(VortaPopUpType::ShopSuccess);

// The menu over the packaged store, with the shop-success pop-up it may show.
class MenuLives : public ::testing::Test {
  protected:
    MenuLives() {
        players = scene.Players();
        store = VortaStoreManager::Instance();
        store->Init(true);
        popUps = scene.world.Create("PopUps")->AddComponent<VortaPopUpManager>();
        popUps->PopUpsData = {{VortaPopUpType::ShopSuccess, "/UI_ShopSuccess", {}}};
        popUps->Init(true);
        menu = scene.world.Create("Menu")->AddComponent<VortaMenuGameMode>();
        // The event is static and outlives the fixture, while the lambda captures this. The token
        // is kept so that the destructor can unsubscribe; otherwise a restore in a later test
        // would count into a destroyed object.
        token = VortaMenuGameMode::OnLivesRestored.Subscribe([this] { ++restored; });
    }
    ~MenuLives() override { VortaMenuGameMode::OnLivesRestored.Unsubscribe(token); }
    // Gives -1 when no pop-up is showing, so a test can compare one int in either case.
    int Top() {
        PlexaRunnerEngine::UIManager* top = popUps->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }

    testing::ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaStoreManager* store = nullptr;
    VortaPopUpManager* popUps = nullptr;
    VortaMenuGameMode* menu = nullptr;
    int restored = 0;
    int token = 0;
};

TEST_F(MenuLives, OnlyAPlayerWithoutLivesGetsTheStoresLivesPack) {
    struct Case {
        const char* name;
        float lives;
        bool livesOnSale;
        float after;
    };
    // Read before the loop, since the last case swaps in a store that has no lives_01 to look up.
    const float pack = float(store->GetItem("lives_01")->Amount);
    for (const Case& c :
         {Case{"lives left", 2.f, true, 2.f}, Case{"a part left", 0.5f, true, 0.5f},
          Case{"none left", 0.f, true, pack}, Case{"none left, none on sale", 0.f, false, 0.f}}) {
        SCOPED_TRACE(c.name);
        restored = 0;
        store->Init(true);
        if (!c.livesOnSale)
            store->Data = PlexaRunnerEngine::StoreData().Deserialize(std::string(
                R"({"storedata":{"store":[{"id":"coins_01","prize":"1","amount":"10"}]}})"));
        // Clears the item an earlier round handed over, so that a pack found in the window below
        // must come from this round.
        store->SetActualStoreItemData(nullptr);
        players->Player()->Lives = c.lives;
        menu->RestorePlayerLives();
        // A case restores exactly when its lives change: 0 to the pack's amount does, while 0.5 to
        // 0.5 and the unsold 0 to 0 do not, and those must raise neither event nor pop-up.
        const bool restores = c.after != c.lives;
        EXPECT_FLOAT_EQ(players->Player()->Lives, c.after);
        // What is given back is saved.
        if (restores) {
            EXPECT_FLOAT_EQ(scene.Stored()->Lives, c.after);
        }
        EXPECT_EQ(restored, restores ? 1 : 0);
        EXPECT_EQ(Top(), restores ? kShopSuccess : -1);
        // The success pop-up takes the handed-over pack.
        PlexaRunnerEngine::UIManager* success = popUps->GetPreviousPopUp();
        // Each step tolerates null: a round without a pop-up ends in an empty id, and a pop-up
        // without its window fails the comparison below instead of crashing.
        auto* window = success ? success->GetComponentInChildren<UIStoreItemBuySuccess>() : nullptr;
        auto shown = window ? window->ItemData : nullptr;
        EXPECT_EQ(shown ? shown->Id : "", restores ? "lives_01" : "");
        // The cases share one pop-up manager, so a pop-up left standing would be what Top() sees
        // in the next round.
        if (PlexaRunnerEngine::UIManager* top = popUps->GetPreviousPopUp())
            popUps->DismissPopUp(top, true);
    }
}

// Where a listed material lacks the parameter it is left as it is and does not gain it.
TEST(VortaMenuGameMode, ItsStartTintsTheListedMaterialsThatHaveTheParameter) {
    testing::ProfileScene scene;
    auto* menu = scene.world.Create("Menu")->AddComponent<VortaMenuGameMode>();
    const platform::Color white{1.f, 1.f, 1.f, 1.f};
    const platform::Color dusk{0.4f, 0.3f, 0.6f, 1.f};
    platform::Material skin;
    platform::Material cloth;
    // The null entry has to be passed over without ending the walk, because cloth comes after it
    // and must still be tinted in the last case.
    menu->CharacterMaterials = {&skin, nullptr, &cloth};
    menu->CharactersAmbientColor = dusk;
    struct Case {
        const char* name;
        bool apply;
        const char* parameter;
        bool skinTinted;
        bool clothTinted;
    };
    for (const Case& c : {Case{"switched off", false, "_AmbientColor", false, false},
                          Case{"no parameter", true, "", false, false},
                          Case{"the skin's parameter", true, "_AmbientColor", true, false},
                          Case{"the cloth's parameter", true, "_RimColor", false, true}}) {
        SCOPED_TRACE(c.name);
        // Besides resetting the colours, these two calls give each material its single parameter:
        // skin has only _AmbientColor, cloth only _RimColor.
        skin.SetColor("_AmbientColor", white);
        cloth.SetColor("_RimColor", white);
        menu->ApplyAmbientColorToCharacters = c.apply;
        menu->CharactersAmbientColorMaterialParameterName = c.parameter;
        menu->StartGameMode();
        EXPECT_EQ(skin.GetColor("_AmbientColor"), c.skinTinted ? dusk : white);
        EXPECT_EQ(cloth.GetColor("_RimColor"), c.clothTinted ? dusk : white);
        // A tint that set the colour without first asking for the parameter would add it here, as
        // SetColor did above.
        EXPECT_FALSE(skin.HasProperty("_RimColor"));
        EXPECT_FALSE(cloth.HasProperty("_AmbientColor"));
    }
}

}  // namespace
}  // namespace Vorta
