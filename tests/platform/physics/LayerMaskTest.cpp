/*
 * Checks how layer names turn into numbers and masks, where the names come from and how a mask is
 * read from JSON. Names are held by the running engine, so each test starts a TestWorld before
 * touching LayerMask and a new world starts without the names given in an earlier one. A
 * ResourceFolder plays the game's packaged files and has to be filled before the world that reads
 * it is built. Refused input shows in two ways: the old value stays, and a message reaches the log
 * or the field context.
 */
#include <gtest/gtest.h>

#include "platform/core/FieldContext.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scenes/Fixtures.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// Keeps the reported messages so a test can tell whether reading a field complained. References
// are dropped and objects map to themselves, as a mask holds neither.
class Errors : public FieldContext {
  public:
    void ResolveReference(const nlohmann::json&, const TypeInfo&,
                          std::function<void(Object*)>) override {}
    Object* Remap(Object* original) override { return original; }
    void ReportError(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

TEST(LayerMask, KnowsTheEnginesLayersAndThoseTheGameNames) {
    const ResourceFolder withoutSettings;
    TestWorld world(withoutSettings.root());
    struct Case {
        const char* name;
        int layer;
    };
    // An unknown name and the empty name both give -1, although unnamed layers such as 3 read back
    // as an empty string.
    for (const Case c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2},
                         Case{"Water", 4}, Case{"UI", 5}, Case{"Obstacle", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // Ignore Raycast is layer 2, so the default is every bit but that one: ~(1 << 2) = -5.
    EXPECT_EQ(Physics::DefaultRaycastLayers, ~(1 << LayerMask::NameToLayer("Ignore Raycast")));

    LayerMask::SetLayerName(8, "Obstacle");
    LayerMask::SetLayerName(31, "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 8);
    // Unknown adds no bit and does not spoil the others. Layer 31 is the sign bit of an int, so
    // the expected mask is built unsigned and converted at the end.
    EXPECT_EQ(LayerMask::GetMask("Default", "Obstacle", std::string("Enemy"), "Unknown"),
              int(1u | 1u << 8 | 1u << 31));
    EXPECT_EQ(LayerMask::GetMask(), 0);
    LayerMask::SetLayerName(4, "Lava");
    LayerMask::SetLayerName(32, "Beyond");
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_TRUE(world.log().Contains("[LayerMask] layer 4 is the engine's Water"));
    EXPECT_TRUE(world.log().Contains("[LayerMask] no layer 32 to name Beyond"));
}

TEST(LayerMask, NamesBelongToTheEngineThatWasGivenThem) {
    const ResourceFolder withoutSettings;
    {
        // The block ends this world before the next one starts, so the two engines never overlap.
        TestWorld world(withoutSettings.root());
        LayerMask::SetLayerName(9, "Coin");
    }
    TestWorld fresh(withoutSettings.root());
    EXPECT_EQ(LayerMask::NameToLayer("Coin"), -1);
}

TEST(LayerMask, TheGamesPackagedSettingsNameLayersWhenTheEngineStarts) {
    {
        ResourceFolder folder;
        // Two good entries stand among three bad ones: a layer the engine owns, a key that is no
        // number and a value that is no string. Each bad entry is reported and skipped without
        // losing the good ones.
        folder.Write("Settings/Layers.json",
                     R"({"8": "Obstacle", "9": "Enemy", "4": "Lava", "x": "Bad", "10": 3})");
        TestWorld world(folder.root());
        EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 8);
        EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
        EXPECT_EQ(LayerMask::LayerToName(4), "Water");
        EXPECT_EQ(LayerMask::LayerToName(10), "");
        EXPECT_TRUE(world.log().Contains("[LayerMask] layer 4 is the engine's Water"));
        for (const char* key : {"x", "10"}) {
            EXPECT_TRUE(world.log().Contains(std::string("[LayerMask] layer setting \"") + key +
                                             "\" is not a number with a name"));
        }
    }

    ResourceFolder broken;
    broken.Write("Settings/Layers.json", "{\"8\": ");
    TestWorld next(broken.root());
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), -1);
    EXPECT_TRUE(next.log().Contains("[LayerMask] Settings/Layers is not a JSON object"));
}

TEST(LayerMask, IsAuthoredAsANumberOrAListOfNames) {
    TestWorld world;
    LayerMask::SetLayerName(8, "Obstacle");
    struct Case {
        const char* json;
        int expected;
        bool error;
    };
    const Case cases[] = {
        {"5", 5, false},
        {"-1", -1, false},
        {R"(["Default", "Obstacle"])", 1 | 1 << 8, false},
        {R"(["Default", "Nowhere"])", 7, true},
        {R"("Default")", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Errors errors;
        // Starting from 7, which no valid case yields, shows that a failed read leaves the mask as
        // it was. One unknown name rejects the whole list: Default alone would have given 1.
        LayerMask mask(7);
        FieldTraits<LayerMask>::Read(nlohmann::json::parse(c.json), mask, errors);
        EXPECT_EQ(int(mask), c.expected);
        EXPECT_EQ(errors.messages.empty(), !c.error);
    }
}

}  // namespace
}  // namespace platform::testing
