/*
 * Exercises Resources against files that each test writes to a folder of its own: sharing loaded
 * assets within an engine, loading on a later frame, sweeping out assets nothing live refers to,
 * and turning a path into a file inside the root. The static Resources calls work on the TestWorld
 * built on that folder, so the world has to exist before a load. A Ref in a local variable serves
 * to watch an asset: it reads false once the asset is gone and does not keep it through a sweep.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/ResourceRequest.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/scenes/Fixtures.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UIEvent.h"

namespace platform::testing {

// A plain record and not a component, so a reference in it can be reached only through the field
// of whatever holds the record.
struct Holding {
    Ref<GameObject> prefab;
    std::vector<Ref<GameObject>> more;
};

// A field kind whose traits tell nothing of its references: a sweep finds them through a copy.
struct Opaque {
    Ref<GameObject> prefab;
};

// References kept deep inside fields of every shape that can hold one.
class DeepLinker : public Behaviour {
    PLATFORM_TYPE(DeepLinker, Behaviour)
    Holding nested;
    std::vector<Holding> records;
    std::shared_ptr<Holding> held;
    std::vector<std::shared_ptr<Holding>> heldList;
    // Can be empty in two ways: no Ref at all, or a Ref to nothing.
    std::optional<Ref<GameObject>> maybe;
    UIEvent<> onClick;
    Opaque opaque;
};

}  // namespace platform::testing

// Has to stand before DeepLinker's registration, which uses the traits of the opaque field. It
// offers Read and Copy and nothing that lists references.
template <>
struct platform::FieldTraits<platform::testing::Opaque> {
    static void Read(const nlohmann::json& value, testing::Opaque& field, FieldContext& context) {
        FieldTraits<Ref<GameObject>>::Read(value, field.prefab, context);
    }
    // Passes the inner Ref to its own traits with the same context, so whoever supplies the
    // context for a copy gets to see the reference.
    static void Copy(const testing::Opaque& source, testing::Opaque& target,
                     FieldContext& context) {
        FieldTraits<Ref<GameObject>>::Copy(source.prefab, target.prefab, context);
    }
};

PLATFORM_REGISTER(platform::testing::Holding, "Tests.Scenes.Holding") {
    using platform::testing::Holding;
    type.Field("prefab", &Holding::prefab).Field("more", &Holding::more);
}

PLATFORM_REGISTER(platform::testing::DeepLinker, "Tests.Scenes.DeepLinker") {
    using platform::testing::DeepLinker;
    type.Field("nested", &DeepLinker::nested).Field("records", &DeepLinker::records);
    type.Field("held", &DeepLinker::held).Field("heldList", &DeepLinker::heldList);
    type.Field("maybe", &DeepLinker::maybe).Field("onClick", &DeepLinker::onClick);
    type.Field("opaque", &DeepLinker::opaque);
}

namespace platform::testing {
namespace {

// Carries one Probe, so the same path can be asked for as a GameObject or as a component.
constexpr const char* kCoin = R"({"name": "Coin", "components": [{"type": "Tests.Probe"}]})";

TEST(ResourcesTemplates, LoadOncePerEngineAsSharedAssets) {
    ResourceFolder folder;
    folder.Write("Prefabs/Coin.json", kCoin);
    // Lives outside the first world so that it can be tested after that world is destroyed.
    Ref<GameObject> first;
    {
        TestWorld world(folder.root());
        first = Resources::Load<GameObject>("Prefabs/Coin");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Resources::LoadTemplate("Prefabs/Coin"), first.Get());
        // Asking for a component type gives the component on the shared template. A type the
        // template does not carry, such as Linker below, gives null.
        EXPECT_EQ(Resources::Load<Probe>("Prefabs/Coin"), first->GetComponent<Probe>());
        EXPECT_TRUE(first->IsAsset());
        // A template is not part of a scene, so a search by name misses it.
        EXPECT_EQ(GameObject::Find("Coin"), nullptr);
        EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Missing"), nullptr);
        EXPECT_EQ(Resources::Load<Linker>("Prefabs/Coin"), nullptr);
    }
    // The template went with its engine; the next engine loads its own.
    EXPECT_FALSE(first);
    TestWorld world(folder.root());
    EXPECT_NE(Resources::Load<GameObject>("Prefabs/Coin"), nullptr);
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST(ResourcesTemplates, LoadAllOfAFolderInPathOrder) {
    ResourceFolder folder;
    folder.Write("Prefabs/B.json", R"({"name": "B"})");
    folder.Write("Prefabs/A.json", R"({"name": "A"})");
    folder.Write("Prefabs/Deeper/C.json", R"({"name": "C"})");
    TestWorld world(folder.root());
    // B is written before A, so the order found here comes from the paths and not from creation.
    // Deeper/C is left out, since subfolders are not entered.
    auto all = Resources::LoadAll<GameObject>("Prefabs");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "A");
    EXPECT_EQ(all[1]->name(), "B");
}

// Notes the frame in which a routine waiting on a request goes on.
class Awaiter : public Behaviour {
    PLATFORM_TYPE(Awaiter, Behaviour)
    Routine Await(std::shared_ptr<ResourceRequest> request) {
        // The parameter is taken by value and so lives in the coroutine's frame, which keeps the
        // request alive during the wait.
        co_await request;
        resumedAt = Time::frameCount();
    }
    int resumedAt = 0;
};

TEST(ResourcesAsync, LoadsOnALaterFrame) {
    ResourceFolder folder;
    folder.Write("Prefabs/Coin.json", kCoin);
    TestWorld world(folder.root());
    // One step before the request and one after it, so the waiting routine must resume in frame 2.
    world.StepFrames(1);
    auto request = Resources::LoadAsync("Prefabs/Coin");
    auto missing = Resources::LoadAsync<GameObject>("Prefabs/Missing");
    auto* awaiter = world.Create("Waiting")->AddComponent<Awaiter>();
    awaiter->StartRoutine(awaiter->Await(request));
    // Nothing is loaded at the call itself, although the file is already there; until a frame has
    // passed the asset reads as null.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->asset(), nullptr);

    world.StepFrames(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->asset(), Resources::Load<GameObject>("Prefabs/Coin"));
    EXPECT_EQ(awaiter->resumedAt, 2);
    // A path without a file finishes as well: failure shows as a request that is done and has a
    // null asset.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

// A sweep may come between a load's end and the first look its holder takes at it (a routine
// resumes a frame later): the asset stays while the request is held, and goes once it is not.
// A component is asked for with its template, which is what the sweep would drop.
TEST(ResourcesAsync, AHeldRequestKeepsItsAssetThroughASweep) {
    struct Case {
        const char* name;
        // The type is a run-time value here, so one loop can ask for the template and for a
        // component.
        const TypeInfo& type;
    };
    const Case cases[] = {{"the template", TypeOf<GameObject>()},
                          {"a component of it", TypeOf<Probe>()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceFolder folder;
        folder.Write("Prefabs/Coin.json", kCoin);
        TestWorld world(folder.root());
        auto request = Resources::LoadAsync(c.type, "Prefabs/Coin");
        world.StepFrames(1);
        ASSERT_TRUE(request->asset());
        // Watches the asset independently of the request, so that its end can still be seen after
        // the request is released.
        const Ref<Object> loaded(request->asset());

        Resources::UnloadUnusedAssets();
        EXPECT_EQ(request->asset(), loaded.Get());
        // The same object comes back, so the sweep did not make the path load a second one.
        EXPECT_EQ(Resources::LoadAsset(c.type, "Prefabs/Coin"), loaded.Get());

        // The request was the asset's last holder; the next sweep is free to drop it.
        request.reset();
        Resources::UnloadUnusedAssets();
        EXPECT_FALSE(loaded);
    }
}

// Two chains start at Holder: Used leads to Through, and Data leads to ViaData. Kept refers to
// Part, a child inside Child, and that has to preserve the whole template. Unused and Spare are
// loaded but referred to by nothing live, so they are the two that must go.
TEST(ResourcesUnload, KeepsWhatLiveObjectsReferenceDirectlyOrThroughAssets) {
    ResourceFolder folder;
    folder.Write("Used.json", R"({"name": "Used", "components": [
      {"type": "Tests.Scenes.Linker", "fields": {"prefab": {"asset": "Through"}}}]})");
    folder.Write("Through.json", R"({"name": "Through"})");
    folder.Write("ViaData.json", R"({"name": "ViaData"})");
    folder.Write("Child.json", R"({"name": "Child", "children": [{"name": "Part"}]})");
    folder.Write("Unused.json", R"({"name": "Unused"})");
    folder.Write("Data.json",
                 R"({"type": "Tests.Scenes.Settings", "fields": {"model": {"asset": "ViaData"}}})");
    folder.Write("Spare.json", R"({"type": "Tests.Scenes.Settings"})");
    TestWorld world(folder.root());

    GameObject* holder = world.Create("Holder");
    auto* linker = holder->AddComponent<Linker>();
    linker->prefab = Resources::Load<GameObject>("Used");
    linker->settings = Resources::Load<Settings>("Data");
    // Held by an inactive object in the kept scene, through a part of the template.
    GameObject* kept = world.Create("Kept");
    Object::DontDestroyOnLoad(kept);
    kept->AddComponent<Linker>()->list = {
        Resources::Load<GameObject>("Child")->transform()->GetChild(0)->gameObject()};
    // An inactive object still counts as live, so what it refers to stays.
    kept->SetActive(false);

    // Gathers a Ref to each asset by path, so that the checks after the sweep can ask which ones
    // are left. These Refs hold nothing themselves, or Unused and Spare would survive.
    std::map<std::string, Ref<Object>> loaded;
    for (const char* path : {"Used", "Through", "ViaData", "Child", "Unused"})
        loaded[path] = Resources::Load<GameObject>(path);
    for (const char* path : {"Data", "Spare"}) loaded[path] = Resources::Load<Settings>(path);

    // The returned request is already done, so the results can be checked without stepping a
    // frame.
    EXPECT_TRUE(Resources::UnloadUnusedAssets()->IsDone());
    for (const char* path : {"Used", "Through", "ViaData", "Child", "Data"})
        EXPECT_TRUE(loaded[path]) << path;
    for (const char* path : {"Unused", "Spare"}) EXPECT_FALSE(loaded[path]) << path;
    // Unloaded assets load afresh.
    EXPECT_NE(Resources::Load<GameObject>("Unused"), nullptr);

    // With Holder destroyed at once, neither of its chains has a live start any more, while Child
    // is still held from Kept.
    Object::DestroyImmediate(holder);
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(loaded["Used"]);
    EXPECT_FALSE(loaded["Data"]);
    EXPECT_TRUE(loaded["Child"]);
}

// A copy of a template whose only reference to "Target" lies deep in one field keeps it through a
// sweep; the templates nothing live references go.
TEST(ResourcesUnload, KeepsWhatAFieldReferencesFromDeepInside) {
    struct Case {
        const char* name;
        const char* fields;
        bool kept;
    };
    // Each text becomes the value of "fields" for a DeepLinker. All but the last name Target in
    // exactly one place, some behind a null or an empty record, so a search that stops at the
    // first empty slot would miss it.
    const Case cases[] = {
        {"a nested record", R"({"nested": {"prefab": {"asset": "Target"}}})", true},
        {"a list in a nested record", R"({"nested": {"more": [null, {"asset": "Target"}]}})", true},
        {"a list of records", R"({"records": [{}, {"more": [{"asset": "Target"}]}]})", true},
        {"a held record", R"({"held": {"prefab": {"asset": "Target"}}})", true},
        {"a list of held records", R"({"heldList": [{}, {"prefab": {"asset": "Target"}}]})", true},
        {"an optional reference", R"({"maybe": {"asset": "Target"}})", true},
        {"a field kind found through a copy", R"({"opaque": {"asset": "Target"}})", true},
        {"empty fields",
         R"({"nested": {"more": [null]}, "held": null, "maybe": null, "onClick": [],
             "opaque": null})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceFolder folder;
        folder.Write("Holder.json", std::string(R"({"name": "Holder", "components": [
          {"type": "Tests.Scenes.DeepLinker", "fields": )") +
                                        c.fields + "}]}");
        folder.Write("Target.json", R"({"name": "Target", "children": [{"name": "Part"}]})");
        folder.Write("Unused.json", R"({"name": "Unused"})");
        TestWorld world(folder.root());
        Ref<GameObject> holder(Resources::Load<GameObject>("Holder"));
        ASSERT_TRUE(holder);
        Ref<GameObject> target(Resources::Load<GameObject>("Target"));
        Ref<GameObject> unused(Resources::Load<GameObject>("Unused"));
        // This copy is the live holder. The template it came from is referred to by nothing live,
        // so holder goes in the sweep while the copy's field decides whether Target stays.
        ASSERT_NE(Object::Instantiate(holder.Get()), nullptr);

        Resources::UnloadUnusedAssets();
        EXPECT_EQ(bool(target), c.kept);
        EXPECT_FALSE(holder);
        EXPECT_FALSE(unused);
        // An empty log shows that the field texts, null and empty values included, were read
        // without complaint, so a Target that goes is not the result of a failed read.
        EXPECT_TRUE(world.log().Lines().empty());
    }
}

// Hands every reference the template "Target", as code that sets a listener does.
struct TargetResolver : FieldContext {
    // Pays no heed to the JSON or the type, so even the empty "target" object in the test below
    // resolves to the template.
    void ResolveReference(const nlohmann::json&, const TypeInfo&,
                          std::function<void(Object*)> assign) override {
        assign(Resources::Load<GameObject>("Target"));
    }
    Object* Remap(Object* original) override { return original; }
    void ReportError(const std::string&) override {}
};

TEST(ResourcesUnload, KeepsTheTargetOfAListener) {
    ResourceFolder folder;
    folder.Write("Target.json", R"({"name": "Target"})");
    TestWorld world(folder.root());
    auto* linker = world.Create("Holder")->AddComponent<DeepLinker>();
    Ref<GameObject> target(Resources::Load<GameObject>("Target"));
    // First a sweep with no listener: Target goes, which shows that neither the local Ref nor the
    // bare component keeps it.
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(target);

    target = Resources::Load<GameObject>("Target");
    TargetResolver resolver;
    // Reads straight into the live component's field, so the listener is the one live thing that
    // refers to Target at the next sweep.
    FieldTraits<UIEvent<>>::Read(
        nlohmann::json::parse(R"([{"target": {}, "method": "SetActive"}])"), linker->onClick,
        resolver);
    ASSERT_EQ(linker->onClick.persistentCalls().at(0).target.Get(), target.Get());
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(target);
}

// After an unload, whichever way, the next load builds what the file says by then.
TEST(ResourcesUnload, TheNextLoadBuildsTheFileAsItIsThen) {
    struct Case {
        const char* name;
        bool sweep;
        const char* rewritten;
        // The name the next load must give, or null where the rewritten file cannot be parsed.
        const char* built;
    };
    const Case cases[] = {
        {"unloaded", false, R"({"name": "Renamed"})", "Renamed"},
        {"swept", true, R"({"name": "Renamed"})", "Renamed"},
        {"swept, the file broken", true, R"({"name": )", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceFolder folder;
        folder.Write("Prefabs/Coin.json", kCoin);
        TestWorld world(folder.root());
        Ref<GameObject> first(Resources::Load<GameObject>("Prefabs/Coin"));
        ASSERT_TRUE(first);
        folder.Write("Prefabs/Coin.json", c.rewritten);
        // The old asset is still loaded when the file changes. It then goes in one of two ways: by
        // a sweep, which takes it because only a local Ref names it, or by unloading this single
        // asset.
        if (c.sweep)
            Resources::UnloadUnusedAssets();
        else
            Resources::UnloadAsset(first.Get());
        EXPECT_FALSE(first);
        GameObject* again = Resources::Load<GameObject>("Prefabs/Coin");
        if (c.built) {
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->name(), c.built);
        } else {
            // A file that no longer parses gives null and a log line naming its path; the earlier
            // asset is not brought back.
            EXPECT_EQ(again, nullptr);
            EXPECT_TRUE(world.log().Contains("[TemplateLoader] Prefabs/Coin"));
        }
    }
}

// The Unloader in the template sweeps from its Awake, while Instantiate is still at work on the
// copy. The copy of the second Linker must still be found although the component it was copied
// from is gone by then.
TEST(ResourcesUnload, AComponentCopyOfATemplateUnloadedWhileTheCopyWakes) {
    ResourceFolder folder;
    folder.Write("Window.json", R"({"name": "Window", "components": [
      {"type": "Tests.Scenes.Linker"}, {"type": "Tests.Scenes.Unloader"},
      {"type": "Tests.Scenes.Linker"}]})");
    TestWorld world(folder.root());
    Ref<Linker> second(Resources::Load<GameObject>("Window")->GetComponents<Linker>()[1]);
    // The pointer passed in belongs to the template and must not be used once this call has
    // returned.
    Linker* copy = Object::Instantiate(second.Get());
    // The template went while its copy woke; the copy's own second one is still found.
    EXPECT_FALSE(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->GetComponents<Linker>()[1], copy);
}

TEST(DataAssets, LoadByPathWithTheTypeTheFileNames) {
    ResourceFolder folder;
    folder.Write("Config/Fast.json",
                 R"({"type": "Tests.Scenes.Settings", "fields": {"speed": 4, "label": "fast"}})");
    folder.Write("Config/Broken.json", R"({"type": "Tests.Scenes.Nope"})");
    folder.Write("Config/Bad.json",
                 R"({"type": "Tests.Scenes.Settings", "fields": {"speed": "x"}})");
    TestWorld world(folder.root());
    auto* fast = Resources::Load<Settings>("Config/Fast");
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->speed, 4.f);
    EXPECT_EQ(fast->label, "fast");
    // The name comes from the file and not from a field: Config/Fast gives "Fast".
    EXPECT_EQ(fast->name(), "Fast");
    // A base type gives the same object, while a data asset type the file does not name gives
    // null.
    EXPECT_EQ(Resources::Load<DataAsset>("Config/Fast"), fast);
    EXPECT_EQ(Resources::Load<OtherSettings>("Config/Fast"), nullptr);
    // Three files give two assets. Broken names an unknown type and is skipped; Bad still loads,
    // and its unreadable speed is only reported.
    EXPECT_EQ(Resources::LoadAll<Settings>("Config").size(), 2u);

    EXPECT_TRUE(world.log().Contains("[DataAsset] Config/Broken: unknown data asset type"));
    EXPECT_TRUE(world.log().Contains(
        "[FieldReader] Config/Bad: asset, Tests.Scenes.Settings.speed: expected a number"));
}

TEST(ResourcePaths, AStrayFileBesideAnAssetNeverReplacesIt) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        const char* chosen;
        const char* warning;
    };
    // Together the cases settle the choice among files that share a name. A .json file wins over
    // .txt, and .txt over .bak; without either, levelsdata.bak is taken before levelsdata.old
    // although it is written second. A null warning means that nothing may be logged.
    const Case cases[] = {
        {"a backup",
         {"levelsdata.bak", "levelsdata.json"},
         "levelsdata.json",
         "levelsdata names several files: using levelsdata.json, not levelsdata.bak"},
        {"a name before the asset's",
         {"levelsdata.a", "levelsdata.json", "levelsdata.zz"},
         "levelsdata.json",
         "using levelsdata.json, not levelsdata.a, levelsdata.zz"},
        {"a line-based text",
         {"levelsdata.bak", "levelsdata.txt"},
         "levelsdata.txt",
         "using levelsdata.txt, not levelsdata.bak"},
        {"JSON over a line-based text",
         {"levelsdata.txt", "levelsdata.json"},
         "levelsdata.json",
         "using levelsdata.json, not levelsdata.txt"},
        {"no preferred extension",
         {"levelsdata.old", "levelsdata.bak"},
         "levelsdata.bak",
         "using levelsdata.bak, not levelsdata.old"},
        {"one file of any extension", {"levelsdata.csv"}, "levelsdata.csv", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceFolder folder;
        // Each file contains its own name, so the text that is loaded tells which file was chosen.
        for (const char* file : c.files) folder.Write(std::string("GameData/") + file, file);
        TestWorld world(folder.root());
        EXPECT_EQ(Resources::LoadText("GameData/levelsdata"), c.chosen);
        EXPECT_EQ(Resources::LoadText("GameData/levelsdata"), c.chosen);
        // Once per engine, however often the path is read.
        EXPECT_EQ(world.log().Count("[Resources] GameData/levelsdata names several files"),
                  c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_TRUE(world.log().Contains(c.warning));
        }
    }
}

TEST(ResourcePaths, StayInsideTheRoot) {
    // The resource root is a subfolder of this one, so there are real, loadable files around it. A
    // path that got out would return a Coin and not just fail to find a file.
    ResourceFolder outside;
    outside.Write("x.json", kCoin);
    outside.Write("b.json", kCoin);
    outside.Write("secrets/key.json", kCoin);
    outside.Write("root/a/inside.json", kCoin);
    std::filesystem::path root = outside.root() / "root";
    // Two links inside the root that lead out of it, one to a folder and one to a file: a path can
    // leave the root without containing a "..".
    std::filesystem::create_directory_symlink(outside.root() / "secrets", root / "escape");
    std::filesystem::create_symlink(outside.root() / "x.json", root / "linked.json");
    TestWorld world(root);
    // Shows that this root serves its own files, so the refusals below are not the result of a
    // wrong set-up.
    ASSERT_NE(Resources::LoadText("a/inside"), std::nullopt);
    // Covers parent steps, an absolute path, both links and backslashes. In a/../../b the first
    // ".." cancels a and the second leaves the root, which would arrive at the b.json beside it.
    for (const char* path :
         {"../x", "/etc/passwd", "a/../../b", "escape/key", "linked", "a\\..\\..\\x"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Locate(path), std::nullopt);
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(Resources::Load<GameObject>(path), nullptr);
    }
    EXPECT_TRUE(Resources::ListFolder("escape").empty());
    EXPECT_TRUE(Resources::ListFolder("..").empty());
}

// What was read from disk is kept while it stands unchanged: a change between two loads is seen
// at the second, also once the files have stood long enough to be trusted.
TEST(ResourcePaths, AChangeOnDiskBetweenLoadsIsSeenAtTheNext) {
    namespace fs = std::filesystem;
    // After the change, first and second are the names that Data/a and Data/b must load as, null
    // meaning that nothing loads, and listed is what the folder must show.
    struct Case {
        const char* name;
        std::function<void(const ResourceFolder&)> change;
        const char* first;
        const char* second;
        std::vector<std::string> listed;
    };
    // Declared before the cases because the last one captures it by reference.
    ResourceFolder outside;
    outside.Write("secret.json", R"({"name": "Secret"})");
    const Case cases[] = {
        {"a file added",
         [](const ResourceFolder& f) { f.Write("Data/b.json", R"({"name": "B"})"); },
         "A",
         "B",
         {"Data/a", "Data/b"}},
        {"a file removed",
         [](const ResourceFolder& f) { fs::remove(f.root() / "Data/a.json"); },
         nullptr,
         nullptr,
         {}},
        {"a file rewritten",
         [](const ResourceFolder& f) { f.Write("Data/a.json", R"({"name": "Rewritten"})"); },
         "Rewritten",
         nullptr,
         {"Data/a"}},
        {"the folder replaced by another",
         [](const ResourceFolder& f) {
             // The new folder is built aside and renamed into place, so the contents of Data
             // change without a write inside the old folder.
             f.Write("Other/b.json", R"({"name": "Other B"})");
             fs::rename(f.root() / "Data", f.root() / "Gone");
             fs::rename(f.root() / "Other", f.root() / "Data");
         },
         nullptr,
         "Other B",
         {"Data/b"}},
        {"a file replaced by a link out of the root",
         [&outside](const ResourceFolder& f) {
             // The link keeps the name in the listing, but loading through it gives nothing, since
             // its target lies outside the root.
             fs::remove(f.root() / "Data/a.json");
             fs::create_symlink(outside.root() / "secret.json", f.root() / "Data/a.json");
         },
         nullptr,
         nullptr,
         {"Data/a"}},
    };
    // One folder per case, all written before a single wait: 2.1 seconds in total, where a wait in
    // each of the five cases would take 10.5.
    std::vector<ResourceFolder> folders(std::size(cases));
    for (const auto& folder : folders) folder.Write("Data/a.json", R"({"name": "A"})");
    // Past one tick of any file system's clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    // Turns a failed load into "none", so that every outcome can be compared as a string.
    auto name = [](const char* path) {
        GameObject* loaded = Resources::Load<GameObject>(path);
        return loaded ? loaded->name() : std::string("none");
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        TestWorld world(folders[i].root());
        // These checks also make the engine read the old state first, including the miss on Data/b
        // and the listing, so an outdated answer would show up after the change.
        ASSERT_EQ(name("Data/a"), "A");
        ASSERT_EQ(name("Data/b"), "none");
        ASSERT_EQ(Resources::ListFolder("Data"), std::vector<std::string>{"Data/a"});
        c.change(folders[i]);
        // Drops the template loaded above. While it stayed loaded, the path would go on giving
        // that shared asset, and a change to the file could not show.
        Resources::UnloadUnusedAssets();
        EXPECT_EQ(name("Data/a"), c.first ? c.first : "none");
        EXPECT_EQ(name("Data/b"), c.second ? c.second : "none");
        EXPECT_EQ(Resources::ListFolder("Data"), c.listed);
    }
}

}  // namespace
}  // namespace platform::testing
