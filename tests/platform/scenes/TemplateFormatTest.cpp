/*
 * JSON templates, scenes and data assets are loaded here, and the resulting objects are compared
 * with what the text says. Small cases pass their text straight to the world or to TemplateLoader;
 * cases about files and asset references write to a ResourceFolder and go through Resources::Load.
 * Errors are judged by the world's log, which names the file and often the object and field, and
 * by object counts, which show that a refused file leaves nothing behind. Tables of cases build a
 * new world for each entry, so one entry's loaded assets and log lines do not reach the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/math/Rotation.h"
#include "platform/scenes/Fixtures.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// Gives a value for each field that the helper below checks. Some are partial on purpose: the
// offset has no y, the tint has no blue or alpha, and the first history entry has no tags.
constexpr const char* kEverything = R"({
  "name": "Holder",
  "components": [{"type": "Tests.Scenes.Everything", "fields": {
    "flag": true, "count": 42, "speed": 2.5, "label": "hello", "weather": "Stormy",
    "size": [1, 2], "offset": {"x": 3, "z": 5}, "plane": [1, 2, 3, 4],
    "tint": {"r": 0.5, "g": 0.25}, "turn": [0, 90, 0],
    "stats": {"level": 3, "tags": ["a", "b"]},
    "history": [{"level": 4}, {"level": 5, "tags": ["c"]}],
    "numbers": [1, 2, 3]
  }}]
})";

// Used on both the loaded object and its copy, so a field that is read but not copied fails the
// second time.
void ExpectEverythingAsAuthored(const Everything& e) {
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.count, 42);
    EXPECT_FLOAT_EQ(e.speed, 2.5f);
    EXPECT_EQ(e.label, "hello");
    EXPECT_EQ(e.weather, Weather::Stormy);
    EXPECT_EQ(e.size, Vector2(1, 2));
    // The y left out of the text reads as 0.
    EXPECT_EQ(e.offset, Vector3(3, 0, 5));
    EXPECT_EQ(e.plane, Vector4(1, 2, 3, 4));
    // The channels left out, blue and alpha, read as 1.
    EXPECT_EQ(e.tint, (Color{0.5f, 0.25f, 1, 1}));
    // The rotation is written as three angles and compared by the angle between the two, which
    // tolerates rounding that an exact comparison would not.
    EXPECT_LT(Angle(e.turn, Euler(0, 90, 0)), 1e-3f);
    EXPECT_EQ(e.stats.level, 3);
    EXPECT_EQ(e.stats.tags, (std::vector<std::string>{"a", "b"}));
    // A failed assertion leaves only this helper, not the test that called it; here it guards the
    // indexing below.
    ASSERT_EQ(e.history.size(), 2u);
    EXPECT_EQ(e.history[0].level, 4);
    EXPECT_EQ(e.history[1].tags, (std::vector<std::string>{"c"}));
    EXPECT_EQ(e.numbers, (std::vector<int>{1, 2, 3}));
}

TEST(TemplateFormat, EveryFieldKindReadsAndSurvivesACopy) {
    TestWorld world;
    GameObject* original = world.LoadTemplate(kEverything);
    ASSERT_NE(original, nullptr);
    ExpectEverythingAsAuthored(*original->GetComponent<Everything>());
    GameObject* copy = Object::Instantiate(original);
    ExpectEverythingAsAuthored(*copy->GetComponent<Everything>());
    // An empty log shows that no field was rejected or reported as unknown during the load or the
    // copy.
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST(TemplateFormat, ObjectValuesPoseAndChildOrder) {
    TestWorld world;
    // A layer may be a number or a name. The children test both a known name and an unknown one.
    GameObject* root = world.LoadTemplate(R"({
      "name": "Root", "tag": "Player", "layer": 8, "active": false,
      "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
      "components": [{"type": "Tests.Probe", "enabled": false}],
      "children": [{"name": "First", "layer": "UI"}, {"name": "Second", "layer": "Nowhere",
                    "children": [{"name": "Deep"}]}]
    })");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_LT(Angle(root->transform()->localRotation(), Euler(0, 90, 0)), 1e-3f);
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(root->GetComponent<Probe>()->enabled());
    ASSERT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "First");
    // The name "UI" resolves to layer number 5.
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->layer(), 5);
    // An unknown layer name does not fail the load: the object gets layer 0 and the log says where
    // the name stood.
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->layer(), 0);
    EXPECT_TRUE(world.log().Contains(R"((inline template): Root/Second: no layer "Nowhere")"));
    EXPECT_NE(root->transform()->Find("Second/Deep"), nullptr);
    // What comes out of a template is an asset, from which Instantiate makes copies.
    EXPECT_TRUE(root->IsAsset());
}

TEST(TemplateFormat, DerivedTransformsReadTheirOwnFieldsAndCopyWhole) {
    TestWorld world;
    // The "type" inside the transform selects a derived class, whose own fields stand beside the
    // usual position. The unknown "width" is reported without stopping the load.
    GameObject* original = world.LoadTemplate(R"({"name": "Panel", "transform": {
      "type": "Tests.Scenes.PanelTransform", "size": [30, 40], "position": [1, 0, 0], "width": 3}})");
    ASSERT_NE(original, nullptr);
    auto* panel = dynamic_cast<PanelTransform*>(original->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size, Vector2(30, 40));
    EXPECT_EQ(panel->localPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(world.log().Contains("Panel, Tests.Scenes.PanelTransform.width: no such field"));
    // The cast checks that the copy has the derived transform too; a copy made as the base class
    // would give null here.
    auto* copy = dynamic_cast<PanelTransform*>(Object::Instantiate(original)->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->size, Vector2(30, 40));
    EXPECT_EQ(copy->localPosition(), Vector3(1, 0, 0));
}

TEST(TemplateFormat, LocalReferencesNameObjectsAndComponentsOfTheFile) {
    TestWorld world;
    // The first component refers to ids 3, 4 and 5, which come later in the text, so references
    // can only be resolved once those objects have been read.
    GameObject* root = world.LoadTemplate(R"({
      "name": "Root", "id": 1,
      "components": [{"type": "Tests.Scenes.Linker", "id": 2, "fields": {
        "target": {"ref": 4}, "peer": {"ref": 5}, "place": {"ref": 3}, "probe": {"ref": 3},
        "list": [{"ref": 1}, null, {"ref": 3}], "prefab": null
      }}],
      "children": [
        {"name": "Later", "id": 3, "components": [{"type": "Tests.Probe"}, {"type": "Tests.Probe"}]},
        {"name": "Last", "id": 4, "components": [{"type": "Tests.Scenes.Linker", "id": 5}]}
      ]
    })");
    ASSERT_NE(root, nullptr);
    auto* linker = root->GetComponent<Linker>();
    GameObject* later = root->transform()->Find("Later")->gameObject();
    GameObject* last = root->transform()->Find("Last")->gameObject();
    EXPECT_EQ(linker->target.Get(), last);
    // Id 5 belongs to a component, so this reference names it directly and not through its object.
    EXPECT_EQ(linker->peer.Get(), last->GetComponent<Linker>());
    // An object's id in a field typed as a component means the object's first such component.
    EXPECT_EQ(linker->place.Get(), later->transform());
    // The object has two probes; the reference takes the first.
    EXPECT_EQ(linker->probe.Get(), later->GetComponents<Probe>().front());
    EXPECT_EQ(linker->list.size(), 3u);
    EXPECT_EQ(linker->list[0].Get(), root);
    // A null entry keeps its place in the list, so the reference after it stays at index 2.
    EXPECT_EQ(linker->list[1].Get(), nullptr);
    EXPECT_EQ(linker->list[2].Get(), later);
}

TEST(TemplateFormat, AssetReferencesLoadTheSharedAssets) {
    ResourceFolder folder;
    folder.Write("Prefabs/Coin.json",
                 R"({"name": "Coin", "components": [{"type": "Tests.Probe"}]})");
    folder.Write("Data/Fast.json", R"({"type": "Tests.Scenes.Settings", "fields": {"speed": 9}})");
    folder.Write("Prefabs/Spawner.json", R"({"name": "Spawner", "components": [
      {"type": "Tests.Scenes.Linker", "fields": {"prefab": {"asset": "Prefabs/Coin"},
        "prefabProbe": {"asset": "Prefabs/Coin"}, "settings": {"asset": "Data/Fast"}}}]})");
    TestWorld world(folder.root());
    // Asking for a component type returns that component from the loaded template.
    auto* spawner = Resources::Load<Linker>("Prefabs/Spawner");
    ASSERT_NE(spawner, nullptr);
    GameObject* coin = Resources::Load<GameObject>("Prefabs/Coin");
    // The reference and a direct load give the same pointer: both share one asset and neither
    // makes its own copy.
    EXPECT_EQ(spawner->prefab.Get(), coin);
    // The same asset path in a field typed as a component gives the component on that template,
    // not the object.
    EXPECT_EQ(spawner->prefabProbe.Get(), coin->GetComponent<Probe>());
    EXPECT_EQ(spawner->settings.Get(), Resources::Load<Settings>("Data/Fast"));
    EXPECT_FLOAT_EQ(spawner->settings->speed, 9.f);
}

TEST(TemplateFormat, TemplatesThatReferToEachOtherLoad) {
    ResourceFolder folder;
    folder.Write("A.json", R"({"name": "A", "components": [
      {"type": "Tests.Scenes.Linker", "fields": {"prefab": {"asset": "B"}}}]})");
    folder.Write("B.json", R"({"name": "B", "components": [
      {"type": "Tests.Scenes.Linker", "fields": {"prefab": {"asset": "A"}}}]})");
    TestWorld world(folder.root());
    // Loading A requires B, which in turn refers back to A while A is still being loaded.
    GameObject* a = Resources::Load<GameObject>("A");
    ASSERT_NE(a, nullptr);
    GameObject* b = a->GetComponent<Linker>()->prefab.Get();
    ASSERT_NE(b, nullptr);
    // The cycle closes on the very same A. A loader that started a new A for each reference would
    // never finish.
    EXPECT_EQ(b->GetComponent<Linker>()->prefab.Get(), a);
}

TEST(TemplateFormat, BadValuesAreLoggedWithTheirPlaceAndKeepDefaults) {
    struct Case {
        // One field entry, pasted into the object's "fields" after a valid label; for example
        // `"label": "set", "count": "many"`.
        const char* fields;
        const char* logged;
    };
    const Case cases[] = {
        {R"("count": "many")", "Tests.Scenes.Everything.count: expected a number"},
        {R"("weather": "Foggy")", "Tests.Scenes.Everything.weather: unknown enum member"},
        {R"("offset": [1, "x"])", "Tests.Scenes.Everything.offset: expected numbers"},
        {R"("stats": 3)", "Tests.Scenes.Everything.stats: expected an object"},
        {R"("speedy": 3)", "Tests.Scenes.Everything.speedy: no such field"},
    };
    ResourceFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        folder.Write("Prefabs/Bad.json",
                     R"({"name": "Root", "children": [{"name": "Kid", "components":
          [{"type": "Tests.Scenes.Everything", "fields": {"label": "set", )" +
                         std::string(c.fields) + "}}]}]}");
        TestWorld world(folder.root());
        GameObject* root = Resources::Load<GameObject>("Prefabs/Bad");
        ASSERT_NE(root, nullptr);
        auto* e = root->GetComponentInChildren<Everything>();
        // The label is still set, so a bad value costs only its own field and not the rest of the
        // component.
        EXPECT_EQ(e->label, "set");
        // These are the defaults. Each case checks them all, so a bad value must not disturb its
        // neighbours either.
        EXPECT_EQ(e->count, 7);
        EXPECT_EQ(e->weather, Weather::Sunny);
        // For `[1, "x"]` the leading 1 must not be kept: the vector is refused as a whole.
        EXPECT_EQ(e->offset, Vector3(0, 0, 0));
        EXPECT_EQ(e->stats.level, 1);
        // The message gives the place from the outside in: file, path of the object, component
        // type, then field.
        EXPECT_TRUE(world.log().Contains(std::string("Prefabs/Bad: Root/Kid, ") + c.logged));
    }
}

TEST(TemplateFormat, MalformedFilesLoadNothingAndNameTheFile) {
    struct Case {
        const char* name;
        const char* text;
        // A part of the message only; the prefix with the file name is checked separately, as it
        // is the same for each case.
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", R"({"name": "A", )", "not JSON"},
        {"a list at the top", R"([{"name": "A"}])", "a template must be one object"},
        {"no name", R"({"children": []})", R"(needs a "name")"},
        {"children not a list", R"({"name": "A", "children": {"name": "B"}})",
         R"("children" must be a list)"},
        {"component without type", R"({"name": "A", "components": [{"id": 1}]})",
         R"(needs a "type")"},
        {"id not an integer", R"({"name": "A", "id": "one"})", R"("id" must be an integer)"},
        {"unknown type",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope.Thing"}]}]})",
         R"(A/B: unknown component type "Nope.Thing")"},
        {"duplicate id",
         R"({"name": "A", "id": 1, "components": [{"type": "Tests.Probe", "id": 1}]})",
         "duplicate id 1"},
        {"dangling ref", R"({"name": "A", "components": [{"type": "Tests.Scenes.Linker",
           "fields": {"target": {"ref": 9}}}], "children": [{"name": "B"}]})",
         "dangling reference to id 9"},
    };
    ResourceFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("Prefabs/Broken.json", c.text);
        TestWorld world(folder.root());
        size_t before = world.world().ObjectCount();
        // Cleared after the world is set up, so the count of one line below covers this load
        // alone.
        world.log().Clear();
        EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Broken"), nullptr);
        // The duplicate id and the dangling reference sit in otherwise valid objects, yet nothing
        // of those may remain in the world.
        EXPECT_EQ(world.world().ObjectCount(), before);
        // One bad file gives exactly one error, not a trail of follow-up messages. The assertion
        // also guards the indexing below.
        ASSERT_EQ(world.log().Lines().size(), 1u);
        EXPECT_EQ(world.log().Lines()[0].type, LogType::Error);
        EXPECT_TRUE(world.log().Contains("[TemplateLoader] Prefabs/Broken: "));
        EXPECT_TRUE(world.log().Contains(c.logged)) << world.log().Lines()[0].text;
    }
}

// Objects nested `depth` deep, each inside its parent's "children" list.
std::string NestedObjects(int depth) {
    std::string text;
    // Each object opens two levels, itself and its list, and the innermost has an empty list.
    // Depth 2 gives `{"name": "L", "children": [{"name": "L", "children": []}]}`.
    for (int i = 0; i < depth; ++i) text += R"({"name": "L", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// Follows only first children, which is enough for the single chains built above. It counts the
// root, so a lone object has depth 1.
int HierarchyDepth(const GameObject* root) {
    int depth = 0;
    for (const Transform* t = root->transform(); t; t = t->childCount() ? t->GetChild(0) : nullptr)
        ++depth;
    return depth;
}

TEST(TemplateFormat, NestingIsBoundedForTemplatesScenesAndDataAssets) {
    // A template of 128 objects takes 255 levels of lists and objects, the most a file may nest;
    // a scene's own object and list leave room for 127.
    const auto scene = [](int depth) {
        // The wrapper adds two levels: 127 objects open 2 + 2 * 127 = 256, and 128 open 258.
        return R"({"name": "S", "objects": [)" + NestedObjects(depth) + "]}";
    };
    // Used as the value of plain fields, to show that the bound holds for nesting anywhere in the
    // text and not just for child objects.
    const std::string deepList = std::string(100000, '[') + std::string(100000, ']');
    enum class Kind { Template, Scene, DataAsset };
    struct Case {
        const char* name;
        Kind kind;
        std::string text;
        int loadedDepth;  // 0: refused
    };
    const Case cases[] = {
        {"template at the bound", Kind::Template, NestedObjects(128), 128},
        {"template one object deeper", Kind::Template, NestedObjects(129), 0},
        {"template tens of thousands deep", Kind::Template, NestedObjects(30000), 0},
        {"a deep value in a template", Kind::Template,
         R"({"name": "A", "layer": )" + deepList + "}", 0},
        {"scene at the bound", Kind::Scene, scene(127), 127},
        {"scene one object deeper", Kind::Scene, scene(128), 0},
        {"data asset too deep", Kind::DataAsset,
         R"({"type": "Tests.Scenes.Settings", "fields": {"label": )" + deepList + "}}", 0},
    };
    ResourceFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("Deep.json", c.text);
        TestWorld world(folder.root());
        Object* loaded = nullptr;
        if (c.kind == Kind::Scene) {
            // Scenes are built straight from the text; "Deep" is passed as the name to use in
            // messages, so the same log check fits each kind.
            auto roots = TemplateLoader::BuildScene(c.text, "Deep", world.world().activeScene());
            if (roots && !roots->empty()) loaded = roots->front();
        } else if (c.kind == Kind::DataAsset) {
            loaded = Resources::Load<Settings>("Deep");
        } else {
            loaded = Resources::Load<GameObject>("Deep");
        }
        EXPECT_EQ(loaded != nullptr, c.loadedDepth > 0);
        // The nesting message must appear exactly when the case is refused, so a file turned down
        // for another reason fails here.
        EXPECT_EQ(world.log().Contains("Deep: lists and objects nest more than 256 deep"),
                  c.loadedDepth == 0);
        // Gives null for a refused load, and would for a data asset as well; neither has a
        // hierarchy to measure.
        auto* root = dynamic_cast<GameObject*>(loaded);
        if (!root) continue;
        EXPECT_EQ(HierarchyDepth(root), c.loadedDepth);
        // Copying and the walk over what live objects reference go as deep as loading does.
        EXPECT_EQ(HierarchyDepth(Object::Instantiate(root)), c.loadedDepth);
        EXPECT_TRUE(Resources::UnloadUnusedAssets()->IsDone());
    }
}

TEST(TemplateFormat, MalformedSceneFilesBuildNothing) {
    TestWorld world;
    size_t before = world.world().ObjectCount();
    // In turn: no scene name, "objects" that is not a list, and an id used by two root objects.
    // Ids must therefore be unique across the whole file and not just within one root.
    for (const char* text :
         {R"({"objects": []})", R"({"name": "S", "objects": {}})",
          R"({"name": "S", "objects": [{"name": "A", "id": 1}, {"name": "B", "id": 1}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TemplateLoader::BuildScene(text, "Scenes/Bad", world.world().activeScene()));
        EXPECT_EQ(world.world().ObjectCount(), before);
    }
    // The log is not cleared between the texts, so three lines mean one for each.
    EXPECT_EQ(world.log().Count("[TemplateLoader] Scenes/Bad: "), 3);
}

TEST(TemplateFormat, TemplatesNeverWakeAndSceneObjectsWakeOnceTheFileIsWhole) {
    TestWorld world;
    // Both lists are static and may hold entries from earlier tests.
    Probe::Calls().clear();
    Linker::Seen().clear();
    world.LoadTemplate(R"({"name": "Asleep", "components": [{"type": "Tests.Probe"}]})");
    // Loading a template sends its probe no message at all, neither Awake nor OnEnable.
    EXPECT_TRUE(Probe::Calls().empty());

    auto roots = world.LoadScene(R"({"name": "S", "objects": [
      {"name": "One", "components": [{"type": "Tests.Scenes.Linker", "fields": {"target": {"ref": 3}}}],
       "children": [{"name": "Child", "components": [{"type": "Tests.Probe"}]}]},
      {"name": "Two", "id": 3, "components": [{"type": "Tests.Probe"}]}
    ]})");
    ASSERT_EQ(roots.size(), 2u);
    // The first root's Awake already sees its reference to the last object resolved.
    EXPECT_EQ(Linker::Seen(), (std::vector<std::string>{"One->Two"}));
    // The first root's child wakes before the second root, and each object is enabled right after
    // its own Awake.
    EXPECT_EQ(Probe::Calls(), (std::vector<std::string>{"Child.Awake", "Child.OnEnable",
                                                        "Two.Awake", "Two.OnEnable"}));
    // Find accepts a path from a root, with the names parted by slashes.
    EXPECT_EQ(GameObject::Find("One/Child"), roots[0]->transform()->GetChild(0)->gameObject());
}

}  // namespace
}  // namespace platform::testing
