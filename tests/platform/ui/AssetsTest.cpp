/*
 * Loads sprites, atlases, fonts and a template from small files that the fixture writes, and
 * checks pixel access on textures. A sprite's path leads either to a description of its own or to
 * a named entry of an atlas, and an atlas is either one JSON file or a folder of descriptions.
 * Loading a sprite again gives the same object, so the test that rewrites a file unloads what it
 * loaded before reading again. Unreadable entries are logged and left out, without costing the
 * atlas its other sprites.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture2D.h"

namespace platform::testing {
namespace {

// A resource root of its own, with sprites in each of their forms.
class UiAssets : public ::testing::Test {
  protected:
    UiAssets() {
        Write("UI/Icons/coin.json", R"({"texture": "UI/sheet", "rect": [0, 0, 64, 32]})");
        // The rect is a text, so this description parses as JSON but yields no sprite.
        Write("UI/Icons/broken.json", R"({"texture": "UI/sheet", "rect": "all of it"})");
        // Three kinds of entry: "a" takes the atlas's texture, "b" names its own and gives its
        // rect as an object instead of an array, and the last has no name to be found by.
        Write("UI/Atlas.json", R"({"texture": "UI/atlas", "sprites": [
            {"name": "a", "rect": [0, 0, 10, 10]},
            {"name": "b", "rect": {"x": 10, "y": 0, "width": 20, "height": 10}, "texture": "UI/other"},
            {"rect": [0, 0, 1, 1]}]})");
        Write("UI/Folder/x.json", R"({"texture": "UI/x", "rect": [0, 0, 1, 2]})");
        Write("UI/Folder/y.json", R"({"texture": "UI/y", "rect": [0, 0, 3, 4]})");
        // Sits among the folder's descriptions to show that a file of another kind is not taken
        // for a sprite.
        Write("UI/Folder/z.png", "\x89PNG not json");
        // Not a real font; the test only needs a Font with the file's name to come back.
        Write("Fonts/Title.ttf", "font bytes");
    }
    void Write(const std::string& path, const std::string& text) {
        const auto file = root.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes with the statement, so a load right after a Write sees the
        // whole text.
        std::ofstream(file) << text;
    }

    // Declared first because the world is constructed from its path.
    TempDataFolder root;
    TestWorld world{root.Path()};
};

TEST_F(UiAssets, SpritesLoadFromTheirOwnDescriptionOrFromAnAtlas) {
    Sprite* coin = Resources::Load<Sprite>("UI/Icons/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_EQ(coin->textureName(), "UI/sheet");
    EXPECT_EQ(coin->rect(), (Rect{0, 0, 64, 32}));
    // The second load returns the very same object, not an equal copy.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icons/coin"), coin);

    // No file has this path: the last part is the name of an entry in UI/Atlas.json. Its own
    // texture wins over the atlas's.
    Sprite* b = Resources::Load<Sprite>("UI/Atlas/b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->textureName(), "UI/other");
    EXPECT_EQ(b->rect(), (Rect{10, 0, 20, 10}));

    EXPECT_EQ(Resources::Load<Sprite>("UI/Icons/broken"), nullptr);
    EXPECT_TRUE(
        world.log().Contains("[Sprite] UI/Icons/broken: sprite \"broken\" needs a \"rect\""));
    EXPECT_EQ(Resources::Load<Sprite>("UI/Atlas/none"), nullptr);
}

TEST_F(UiAssets, AtlasesHoldTheirSpritesByName) {
    SpriteAtlas* atlas = Resources::Load<SpriteAtlas>("UI/Atlas");
    ASSERT_NE(atlas, nullptr);
    // The nameless third entry is dropped, and the two others remain usable.
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_TRUE(world.log().Contains("[SpriteAtlas] UI/Atlas: every sprite needs a \"name\""));
    ASSERT_NE(atlas->GetSprite("a"), nullptr);
    EXPECT_EQ(atlas->GetSprite("a")->textureName(), "UI/atlas");
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

    SpriteAtlas* folder = Resources::Load<SpriteAtlas>("UI/Folder");
    ASSERT_NE(folder, nullptr);
    std::vector<std::string> names;
    // Two names from three files, the .png being passed over.
    for (Sprite* sprite : folder->GetSprites()) names.push_back(sprite->name());
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Resources::Load<SpriteAtlas>("UI/Nowhere"), nullptr);
}

// Whichever of them is unloaded, the next load reads the atlas's file as it is by then.
TEST_F(UiAssets, AnUnloadedAtlasOrSpriteOfItLoadsFromTheRewrittenFile) {
    struct Case {
        const char* name;
        bool atlas;
    };
    for (const Case& c : {Case{"the atlas", true}, Case{"a sprite of it", false}}) {
        SCOPED_TRACE(c.name);
        // Written anew in each round, since the round before leaves the second rect in the file.
        Write("UI/Atlas.json", R"({"sprites": [{"name": "b", "rect": [0, 0, 1, 1]}]})");
        // The two branches give different pointer types; casting one to Object* lets the other
        // convert to it as well.
        Object* loaded = c.atlas ? static_cast<Object*>(Resources::Load<SpriteAtlas>("UI/Atlas"))
                                 : Resources::Load<Sprite>("UI/Atlas/b");
        ASSERT_NE(loaded, nullptr);
        Write("UI/Atlas.json", R"({"sprites": [{"name": "b", "rect": [1, 2, 3, 4]}]})");
        // Without this the next load could return the object made before the rewrite, still with
        // the rect 0, 0, 1, 1.
        Resources::UnloadAsset(loaded);
        Sprite* b = c.atlas ? Resources::Load<SpriteAtlas>("UI/Atlas")->GetSprite("b")
                            : Resources::Load<Sprite>("UI/Atlas/b");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->rect(), (Rect{1, 2, 3, 4}));
    }
}

// A sprite loaded by its path in an atlas is what the whole atlas holds under that name: the
// first entry of the name that reads.
TEST_F(UiAssets, ASpriteOfAnAtlasLoadsAsTheAtlasHoldsIt) {
    // The first twin has no readable rect, so the second, at 1, 1, is the one to find; the third
    // would show that a later entry had won. The last entry's name is a number.
    Write("UI/Twins.json", R"({"texture": "UI/twins", "sprites": [
        {"name": "twin", "rect": "none"}, {"name": "twin", "rect": [1, 1, 1, 1]},
        {"name": "twin", "rect": [2, 2, 2, 2]}, {"name": 7}]})");
    struct Case {
        const char* atlas;
        const char* sprite;
        const char* logged;
    };
    const Case cases[] = {
        {"UI/Atlas", "a", R"([SpriteAtlas] UI/Atlas: every sprite needs a "name")"},
        {"UI/Atlas", "b", nullptr},
        {"UI/Twins", "twin", R"([Sprite] UI/Twins: sprite "twin" needs a "rect")"},
        {"UI/Folder", "x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.atlas) + "/" + c.sprite);
        // Emptied so that a line left by an earlier case can't satisfy the check below.
        world.log().Clear();
        Sprite* alone = Resources::Load<Sprite>(std::string(c.atlas) + "/" + c.sprite);
        // Checked before the whole atlas is loaded, because that load can log the same line. A
        // null means that the log is not checked, not that it has to be empty.
        if (c.logged) {
            EXPECT_TRUE(world.log().Contains(c.logged));
        }
        const Sprite* held = Resources::Load<SpriteAtlas>(c.atlas)->GetSprite(c.sprite);
        ASSERT_NE(alone, nullptr);
        ASSERT_NE(held, nullptr);
        // Loading by path gives an object separate from the atlas's own, equal in name, texture
        // and rect.
        EXPECT_NE(alone, held);
        EXPECT_EQ(alone->name(), held->name());
        EXPECT_EQ(alone->textureName(), held->textureName());
        EXPECT_EQ(alone->rect(), held->rect());
    }
    // The numeric name is not converted to text, so its digits find nothing.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Twins/7"), nullptr);
}

TEST_F(UiAssets, TemplatesNameSpritesAndFontsByPath) {
    // The sprite's path goes through the atlas, as it would in a direct load. The fill amount of 3
    // is out of range on purpose and has to arrive as 1.
    GameObject* icon = TemplateLoader::LoadTemplate(R"({"name": "Icon", "components": [
        {"type": "Image", "fields": {"sprite": {"asset": "UI/Atlas/a"}, "fillAmount": 3}},
        {"type": "Text", "fields": {"font": {"asset": "Fonts/Title"}}}]})",
                                                    "Tests/Icon");
    ASSERT_NE(icon, nullptr);
    auto* image = icon->GetComponent<Image>();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->rect(), (Rect{0, 0, 10, 10}));
    // With no override set, the getter falls back to the plain sprite.
    EXPECT_EQ(image->overrideSprite(), image->sprite());
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
    EXPECT_EQ(icon->GetComponent<Text>()->font()->name(), "Title");
    EXPECT_EQ(Resources::Load<Font>("Fonts/Missing"), nullptr);
}

TEST(Texture2D, PixelsReadClampedAndWriteOnlyInside) {
    Texture2D texture(2, 2);
    const Color red{1, 0, 0, 1};
    texture.SetPixel(1, 0, red);
    // Outside the 2 by 2 texture, so nothing is written. Were writes clamped as reads are, this
    // would turn (1, 0) green and the next check would fail.
    texture.SetPixel(2, 0, Color{0, 1, 0, 1});
    EXPECT_EQ(texture.GetPixel(1, 0), red);
    // Each coordinate is clamped on its own: 5 becomes 1 and -3 becomes 0, which is the red pixel.
    EXPECT_EQ(texture.GetPixel(5, -3), red);
    EXPECT_EQ(texture.GetPixel(0, 1), (Color{0, 0, 0, 0}));
    // Without any columns there is no pixel to clamp to, so the read gives transparent black.
    EXPECT_EQ(Texture2D(0, 3).GetPixel(0, 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Texture2D(0, 3).pixels().size(), 0u);
}

}  // namespace
}  // namespace platform::testing
