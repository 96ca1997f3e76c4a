/*
 * Looks up sprites by atlas and name and checks when atlases are loaded, kept and dropped.
 * LoadAtlasList sets which atlases the current mode holds, and GetAtlasSprite loads an atlas that
 * is not there yet. AtlasSet is the state they share: an entry may exist with no sprites in it,
 * which marks an atlas waiting to be loaded on demand. LoadableSprite adds a cached result on top,
 * which empties when its atlas is unloaded. The last test runs over the packaged data to check
 * that the sprites named there can be found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/services/LoadableSprite.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/EnumInfo.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

class SpriteProviderTest : public ::testing::Test {
  protected:
    SpriteProviderTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "services") {
        sprites = SpriteProvider::Instance();
    }

    bool Present(SpriteAtlas atlas) const { return sprites->AtlasSet->contains(atlas); }
    // Stricter than Present: the entry must also hold sprites. An atlas listed on demand is
    // present but not loaded until its first sprite is requested.
    bool Loaded(SpriteAtlas atlas) const {
        auto found = sprites->AtlasSet->find(atlas);
        return found != sprites->AtlasSet->end() && found->second && !found->second->empty();
    }

    platform::testing::TestWorld world;
    SpriteProvider* sprites = nullptr;
};

TEST_F(SpriteProviderTest, AModeChangeKeepsListedAtlasesUnloadsTheRestAndDefersOnDemandOnes) {
    // The flag beside each atlas says whether loading waits for the first request; false loads it
    // with the list.
    sprites->LoadAtlasList({{SpriteAtlas::HUD, false}, {SpriteAtlas::Map, false}});
    platform::Sprite* coin = sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin");
    platform::Sprite* base = sprites->GetAtlasSprite(SpriteAtlas::Map, "base");
    ASSERT_TRUE(coin && base);

    // A Ref notices when the sprite is destroyed, which the raw pointer in base cannot show.
    platform::Ref<platform::Sprite> mapSprite = base;
    sprites->LoadAtlasList({{SpriteAtlas::HUD, false}, {SpriteAtlas::Store, true}});

    // The same pointer as before proves that HUD was kept and not loaded a second time.
    EXPECT_EQ(sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin"), coin);
    EXPECT_FALSE(Present(SpriteAtlas::Map));
    EXPECT_FALSE(mapSprite);
    EXPECT_TRUE(Present(SpriteAtlas::Store));
    EXPECT_FALSE(Loaded(SpriteAtlas::Store));
    // This request is what loads Store, so the check that it is still unloaded has to come first.
    EXPECT_TRUE(sprites->GetAtlasSprite(SpriteAtlas::Store, "pack"));
    EXPECT_TRUE(Loaded(SpriteAtlas::Store));
}

TEST_F(SpriteProviderTest, AnAtlasLoadedFullyBeforeIsUnloadedWhenListedOnDemand) {
    sprites->LoadAtlasList({{SpriteAtlas::Store, false}});
    platform::Ref<platform::Sprite> pack = sprites->GetAtlasSprite(SpriteAtlas::Store, "pack");
    // Listing the loaded atlas as on demand drops its sprites, so the Ref empties and the next
    // request loads the atlas again.
    sprites->LoadAtlasList({{SpriteAtlas::Store, true}});

    EXPECT_FALSE(pack);
    EXPECT_FALSE(Loaded(SpriteAtlas::Store));
    EXPECT_TRUE(sprites->GetAtlasSprite(SpriteAtlas::Store, "pack"));
}

TEST_F(SpriteProviderTest, AnAtlasSweptAsUnusedIsLoadedAgainOnItsNextSprite) {
    sprites->LoadAtlasList({{SpriteAtlas::HUD, false}});
    platform::Ref<platform::Sprite> coin = sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin");
    ASSERT_TRUE(coin);
    // Neither the Ref nor the provider's own entry keeps the sprite alive through the sweep, which
    // is given two frames to finish.
    platform::Resources::UnloadUnusedAssets();
    world.StepFrames(2);
    ASSERT_FALSE(coin);

    // The provider has to notice that its entry has lost its sprites and load them again, not hand
    // back a dead one.
    platform::Sprite* again = sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "coin");
}

TEST_F(SpriteProviderTest, UnknownSpritesAndAtlasesGiveNone) {
    EXPECT_EQ(sprites->GetAtlasSprite(SpriteAtlas::HUD, "nothing"), nullptr);
    // The failed lookup still loaded HUD: an unknown name gives null without dropping the atlas.
    EXPECT_TRUE(Loaded(SpriteAtlas::HUD));
    EXPECT_EQ(sprites->GetAtlasSprite(SpriteAtlas::Items, "coin"), nullptr);
    EXPECT_EQ(sprites->GetAtlasSprite(static_cast<SpriteAtlas>(21), "coin"), nullptr);
    EXPECT_EQ(sprites->GetAtlasPath(SpriteAtlas::Map5), "UI/Maps/A5/atlas_map_a5");
    EXPECT_EQ(sprites->GetAtlasPath(SpriteAtlas::Map6), "UI/Maps/A6/atlas_map_a6");
}

TEST_F(SpriteProviderTest, ALoadableSpriteResolvesOnceAgainWhenForcedOrAfterItsAtlasWent) {
    // The last field is the cached sprite. It starts empty, so the first GetSprite has to ask the
    // provider.
    LoadableSprite coin{SpriteAtlas::HUD, "coin", nullptr};
    platform::Sprite* first = coin.GetSprite();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "coin");

    // A cached sprite is kept: renaming the record changes nothing until a forced load.
    coin.SpriteId = "gem";
    EXPECT_EQ(coin.GetSprite(), first);
    coin.LoadSprite(true);
    ASSERT_NE(coin.GetSprite(), nullptr);
    EXPECT_EQ(coin.GetSprite()->name(), "gem");

    // Unloading destroys the cached sprite, so the record's reference empties by itself and the
    // next GetSprite resolves "gem" afresh.
    sprites->UnloadAtlas(SpriteAtlas::HUD);
    EXPECT_FALSE(coin.Sprite);
    ASSERT_NE(coin.GetSprite(), nullptr) << "the next request resolves it again";
    EXPECT_EQ(coin.GetSprite()->name(), "gem");

    LoadableSprite missing{SpriteAtlas::HUD, "nothing", nullptr};
    EXPECT_EQ(missing.GetSprite(), nullptr);
}

// Every sprite a packaged record or scene names by atlas and name, with who names it.
std::set<std::pair<SpriteAtlas, std::string>> NamedSprites() {
    const std::filesystem::path resources = VORTA_TEST_RESOURCES;
    auto read = [&resources](const char* relative) {
        std::ifstream file(resources / relative);
        // With exceptions switched off, text that is not valid JSON gives a discarded value and
        // does not throw.
        return nlohmann::json::parse(file, nullptr, false);
    };
    // A set, so a sprite named by several records is looked up only once.
    std::set<std::pair<SpriteAtlas, std::string>> named;
    const nlohmann::json achievements = read("GameData/archievementsdata.json");
    // These records store the atlas as a number in a string, so "3" becomes the enum value 3. The
    // scene stores the enumerator's name instead, which is why it goes through EnumParse below.
    for (const auto& record : achievements["achievements"]["achievements"])
        named.emplace(static_cast<SpriteAtlas>(std::stoi(record["atlas"].get<std::string>())),
                      record["image"].get<std::string>());
    const nlohmann::json info = read("Characters/CharactersInfoData.json");
    for (const auto& record : info["fields"]["CharacterInfoDataList"]) {
        // Character records give only the sprite's name; which atlas it belongs to depends on the
        // field it is read from.
        named.emplace(SpriteAtlas::HUD, record["CharacterSkillImage"].get<std::string>());
        named.emplace(SpriteAtlas::TeamSelection, record["CharacterGateImage"].get<std::string>());
    }
    // LoadableSprite records anywhere in the gameplay scene.
    const nlohmann::json scene = read("Scenes/Gameplay.json");
    // A std::function, because the lambda has to call itself by name to go down the tree.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object() && node.contains("AtlasId") && node.contains("SpriteId")) {
            const auto atlas = platform::EnumParse<SpriteAtlas>(node["AtlasId"].get<std::string>());
            EXPECT_TRUE(atlas) << node.dump();
            if (atlas) named.emplace(*atlas, node["SpriteId"].get<std::string>());
        }
        // Both arrays and objects are entered, including an object that has just matched, so
        // nested records are found too.
        if (node.is_structured())
            for (const auto& child : node) walk(child);
    };
    walk(scene);
    return named;
}

TEST(PackagedSpriteAtlasTest, EveryNamedSpriteIsInItsAtlasAndTheMapLoadsThroughItsDoubledPath) {
    platform::testing::TestWorld world(VORTA_TEST_RESOURCES);
    SpriteProvider* sprites = SpriteProvider::Instance();
    const auto named = NamedSprites();
    // An empty set would let the loop below pass without checking a single sprite.
    ASSERT_FALSE(named.empty());
    for (const auto& [atlas, name] : named)
        EXPECT_TRUE(sprites->GetAtlasSprite(atlas, name))
            << name << " in " << sprites->GetAtlasPath(atlas);

    // The doubled slash belongs to the expected path, and the lookup that follows shows that the
    // atlas still loads through it.
    EXPECT_EQ(sprites->GetAtlasPath(SpriteAtlas::Map), "UI//Maps/Atlas_map");
    const auto* map = sprites->GetAllAtlasSprites(SpriteAtlas::Map);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->empty());
}

}  // namespace
}  // namespace Vorta
