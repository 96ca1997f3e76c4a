#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/services/SpriteProvider.h"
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
    bool Loaded(SpriteAtlas atlas) const {
        auto found = sprites->AtlasSet->find(atlas);
        return found != sprites->AtlasSet->end() && found->second && !found->second->empty();
    }

    platform::testing::TestWorld world;
    SpriteProvider* sprites = nullptr;
};

TEST_F(SpriteProviderTest, AModeChangeKeepsListedAtlasesUnloadsTheRestAndDefersOnDemandOnes) {
    sprites->LoadAtlasList({{SpriteAtlas::HUD, false}, {SpriteAtlas::Map, false}});
    platform::Sprite* coin = sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin");
    platform::Sprite* base = sprites->GetAtlasSprite(SpriteAtlas::Map, "base");
    ASSERT_TRUE(coin && base);

    platform::Ref<platform::Sprite> mapSprite = base;
    sprites->LoadAtlasList({{SpriteAtlas::HUD, false}, {SpriteAtlas::Store, true}});

    EXPECT_EQ(sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin"), coin);
    EXPECT_FALSE(Present(SpriteAtlas::Map));
    EXPECT_FALSE(mapSprite);
    EXPECT_TRUE(Present(SpriteAtlas::Store));
    EXPECT_FALSE(Loaded(SpriteAtlas::Store));
    EXPECT_TRUE(sprites->GetAtlasSprite(SpriteAtlas::Store, "pack"));
    EXPECT_TRUE(Loaded(SpriteAtlas::Store));
}

TEST_F(SpriteProviderTest, AnAtlasLoadedFullyBeforeIsUnloadedWhenListedOnDemand) {
    sprites->LoadAtlasList({{SpriteAtlas::Store, false}});
    platform::Ref<platform::Sprite> pack = sprites->GetAtlasSprite(SpriteAtlas::Store, "pack");
    sprites->LoadAtlasList({{SpriteAtlas::Store, true}});

    EXPECT_FALSE(pack);
    EXPECT_FALSE(Loaded(SpriteAtlas::Store));
    EXPECT_TRUE(sprites->GetAtlasSprite(SpriteAtlas::Store, "pack"));
}

TEST_F(SpriteProviderTest, AnAtlasSweptAsUnusedIsLoadedAgainOnItsNextSprite) {
    sprites->LoadAtlasList({{SpriteAtlas::HUD, false}});
    platform::Ref<platform::Sprite> coin = sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin");
    ASSERT_TRUE(coin);
    platform::Resources::UnloadUnusedAssets();
    world.StepFrames(2);
    ASSERT_FALSE(coin);

    platform::Sprite* again = sprites->GetAtlasSprite(SpriteAtlas::HUD, "coin");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "coin");
}

TEST_F(SpriteProviderTest, UnknownSpritesAndAtlasesGiveNone) {
    EXPECT_EQ(sprites->GetAtlasSprite(SpriteAtlas::HUD, "nothing"), nullptr);
    EXPECT_TRUE(Loaded(SpriteAtlas::HUD));
    EXPECT_EQ(sprites->GetAtlasSprite(SpriteAtlas::Items, "coin"), nullptr);
    EXPECT_EQ(sprites->GetAtlasSprite(static_cast<SpriteAtlas>(21), "coin"), nullptr);
    EXPECT_EQ(sprites->GetAtlasPath(SpriteAtlas::Map5), "UI/Maps/A5/atlas_map_a5");
    EXPECT_EQ(sprites->GetAtlasPath(SpriteAtlas::Map6), "UI/Maps/A6/atlas_map_a6");
}

}  // namespace
}  // namespace Vorta
