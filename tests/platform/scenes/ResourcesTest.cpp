#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/ResourceRequest.h"
#include "platform/core/Resources.h"
#include "platform/loop/Time.h"
#include "platform/scenes/Fixtures.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

constexpr const char* kCoin = R"({"name": "Coin", "components": [{"type": "Tests.Probe"}]})";

TEST(ResourcesTemplates, LoadOncePerEngineAsSharedAssets) {
    ResourceFolder folder;
    folder.Write("Prefabs/Coin.json", kCoin);
    Ref<GameObject> first;
    {
        TestWorld world(folder.root());
        first = Resources::Load<GameObject>("Prefabs/Coin");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Resources::LoadTemplate("Prefabs/Coin"), first.Get());
        EXPECT_EQ(Resources::Load<Probe>("Prefabs/Coin"), first->GetComponent<Probe>());
        EXPECT_TRUE(first->IsAsset());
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
    auto all = Resources::LoadAll<GameObject>("Prefabs");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "A");
    EXPECT_EQ(all[1]->name(), "B");
}

class Awaiter : public Behaviour {
    PLATFORM_TYPE(Awaiter, Behaviour)
    Routine Await(std::shared_ptr<ResourceRequest> request) {
        co_await request;
        resumedAt = Time::frameCount();
    }
    int resumedAt = 0;
};

TEST(ResourcesAsync, LoadsOnALaterFrame) {
    ResourceFolder folder;
    folder.Write("Prefabs/Coin.json", kCoin);
    TestWorld world(folder.root());
    world.StepFrames(1);
    auto request = Resources::LoadAsync("Prefabs/Coin");
    auto missing = Resources::LoadAsync<GameObject>("Prefabs/Missing");
    auto* awaiter = world.Create("Waiting")->AddComponent<Awaiter>();
    awaiter->StartRoutine(awaiter->Await(request));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->asset(), nullptr);

    world.StepFrames(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->asset(), Resources::Load<GameObject>("Prefabs/Coin"));
    EXPECT_EQ(awaiter->resumedAt, 2);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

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
    kept->SetActive(false);

    std::map<std::string, Ref<Object>> loaded;
    for (const char* path : {"Used", "Through", "ViaData", "Child", "Unused"})
        loaded[path] = Resources::Load<GameObject>(path);
    for (const char* path : {"Data", "Spare"}) loaded[path] = Resources::Load<Settings>(path);

    EXPECT_TRUE(Resources::UnloadUnusedAssets()->IsDone());
    for (const char* path : {"Used", "Through", "ViaData", "Child", "Data"})
        EXPECT_TRUE(loaded[path]) << path;
    for (const char* path : {"Unused", "Spare"}) EXPECT_FALSE(loaded[path]) << path;
    // Unloaded assets load afresh.
    EXPECT_NE(Resources::Load<GameObject>("Unused"), nullptr);

    Object::DestroyImmediate(holder);
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(loaded["Used"]);
    EXPECT_FALSE(loaded["Data"]);
    EXPECT_TRUE(loaded["Child"]);
}

TEST(ResourcesUnload, AComponentCopyOfATemplateUnloadedWhileTheCopyWakes) {
    ResourceFolder folder;
    folder.Write("Window.json", R"({"name": "Window", "components": [
      {"type": "Tests.Scenes.Linker"}, {"type": "Tests.Scenes.Unloader"},
      {"type": "Tests.Scenes.Linker"}]})");
    TestWorld world(folder.root());
    Ref<Linker> second(Resources::Load<GameObject>("Window")->GetComponents<Linker>()[1]);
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
    EXPECT_EQ(fast->name(), "Fast");
    EXPECT_EQ(Resources::Load<DataAsset>("Config/Fast"), fast);
    EXPECT_EQ(Resources::Load<OtherSettings>("Config/Fast"), nullptr);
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
    ResourceFolder outside;
    outside.Write("x.json", kCoin);
    outside.Write("b.json", kCoin);
    outside.Write("secrets/key.json", kCoin);
    outside.Write("root/a/inside.json", kCoin);
    std::filesystem::path root = outside.root() / "root";
    std::filesystem::create_directory_symlink(outside.root() / "secrets", root / "escape");
    std::filesystem::create_symlink(outside.root() / "x.json", root / "linked.json");
    TestWorld world(root);
    ASSERT_NE(Resources::LoadText("a/inside"), std::nullopt);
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

}  // namespace
}  // namespace platform::testing
