/*
 * Scene loads are requested through the static SceneManager, and the results are read back after
 * TestWorld has stepped a number of frames. The fixture writes scene files and a build list to a
 * folder and opens a world over it, so a test only has to make a request, step and look. What
 * happened is read from the active scene, GameObject::Find, the world's log and the call list that
 * probes share. That list is static, so it has to be cleared wherever earlier wake messages would
 * blur the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/core/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/scenes/Fixtures.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// The probes' wake and teardown messages, without the per-frame ones.
Calls Lifecycle() {
    // Calls are recorded as object name plus message, such as "Old.OnDisable". Their order is
    // kept, so callers can compare the whole sequence across objects.
    Calls out;
    for (const auto& call : Probe::Calls())
        for (const char* message : {".Awake", ".OnEnable", ".OnDisable", ".OnDestroy"})
            if (call.ends_with(message)) out.push_back(call);
    return out;
}

// Two scenes with one probe each, and a third whose file is broken.
class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        // A scene's place in this list is its build index: Menu is 0, Run is 1 and Broken is 2.
        // Tests that load by number depend on this order.
        folder_.Write("Scenes/BuildList.json", R"({"scenes": ["Menu", "Run", "Broken"]})");
        folder_.Write("Scenes/Menu.json", R"({"name": "Menu", "objects": [
          {"name": "MenuRoot", "components": [{"type": "Tests.Probe"}]}]})");
        folder_.Write("Scenes/Run.json", R"({"name": "Run", "objects": [
          {"name": "RunRoot", "components": [{"type": "Tests.Probe"}]}, {"name": "Track"}]})");
        // This is valid JSON, but its one object has no name, so it fails as a scene and not as
        // text.
        folder_.Write("Scenes/Broken.json", R"({"name": "Broken", "objects": [{"id": 1}]})");
        world_ = std::make_unique<TestWorld>(folder_.root());
        // The call list is static and may still hold messages from an earlier test.
        Probe::Calls().clear();
    }

    TestWorld& world() { return *world_; }
    std::string ActiveName() { return SceneManager::GetActiveScene().name(); }

    ResourceFolder folder_;
    // Declared after the folder, so it is destroyed first, while the files it was opened on still
    // exist. It is a pointer so that a test can replace the world.
    std::unique_ptr<TestWorld> world_;
};

TEST_F(SceneManagerTest, LoadsByIndexOrNameAtTheEndOfTheFrame) {
    // Both requests mean the same scene, so one set of expectations serves for both.
    const std::function<void()> loads[] = {[] { SceneManager::LoadScene(1); },
                                           [] { SceneManager::LoadScene("Run"); }};
    for (const auto& load : loads) {
        // The old world goes before the next is built; a plain assignment would construct the
        // second while the first was still alive.
        world_.reset();
        world_ = std::make_unique<TestWorld>(folder_.root());
        GameObject* old = world().Create("Old");
        old->AddComponent<Probe>();
        GameObject* kept = world().Create("Kept");
        Object::DontDestroyOnLoad(kept);
        // Adding the probe to a live object has already woken it; clearing here leaves only what
        // the load itself causes.
        Probe::Calls().clear();

        load();
        // The request alone changes nothing: the starting scene stays active until the frame is
        // stepped.
        EXPECT_EQ(ActiveName(), "Untitled");
        world().StepFrames(1);
        Scene scene = SceneManager::GetActiveScene();
        EXPECT_EQ(scene.name(), "Run");
        EXPECT_EQ(scene.buildIndex(), 1);
        EXPECT_EQ(scene.path(), "Scenes/Run");
        EXPECT_TRUE(scene.isLoaded());
        // The roots are RunRoot and Track. The kept object survives but is not counted among them.
        // The assertion also guards the index on the next line.
        ASSERT_EQ(scene.GetRootGameObjects().size(), 2u);
        EXPECT_EQ(scene.GetRootGameObjects()[1]->name(), "Track");
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_EQ(GameObject::Find("Old"), nullptr);
        EXPECT_EQ(GameObject::Find("Kept"), kept);
        // The old scene is torn down before the new one wakes. Kept and Track carry no probe, so
        // they add nothing here.
        EXPECT_EQ(Lifecycle(),
                  (Calls{"Old.OnDisable", "Old.OnDestroy", "RunRoot.Awake", "RunRoot.OnEnable"}));
    }
}

TEST_F(SceneManagerTest, EventsTellWhatWentAndWhatCame) {
    // Menu is loaded before the listeners subscribe, so only the change from Menu to Run is
    // recorded.
    SceneManager::LoadScene("Menu");
    world().StepFrames(1);
    Calls events;
    SceneManager::sceneUnloaded().Subscribe([&](Scene s) {
        // The suffix would show up if the scene still called itself loaded during its unload
        // notice; the expected text has none.
        events.push_back("unloaded " + s.name() + (s.isLoaded() ? " (loaded)" : ""));
    });
    SceneManager::activeSceneChanged().Subscribe([&](Scene from, Scene to) {
        events.push_back("active " + from.name() + " -> " + to.name());
    });
    SceneManager::sceneLoaded().Subscribe([&](Scene s) {
        // The lookup is not checked for null: it counts on the new objects being in place, and
        // awake, when this notice is sent.
        bool awake = GameObject::Find("RunRoot")->GetComponent<Probe>()->isActiveAndEnabled();
        events.push_back("loaded " + s.name() + (awake ? " awake" : ""));
    });
    SceneManager::LoadScene("Run");
    world().StepFrames(1);
    EXPECT_EQ(events, (Calls{"unloaded Menu", "active Menu -> Run", "loaded Run awake"}));
}

// The notices run outside every component's message; one listener that throws is logged like a
// component's exception, and the load still finishes for whoever awaits it.
TEST_F(SceneManagerTest, AListenerThatThrowsIsLoggedAndTheLoadStillFinishes) {
    SceneManager::sceneLoaded().Subscribe([](Scene) { throw std::runtime_error("boom"); });
    auto load = SceneManager::LoadSceneAsync("Run");
    // An async load that may activate takes three frames, so four leave one to spare.
    world().StepFrames(4);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(ActiveName(), "Run");
    EXPECT_EQ(world().log().Count("[sceneLoaded] SceneManager: boom"), 1);
}

// Holds a routine that waits for a load and then sets a flag, so a test can tell in which frame
// the waiting code resumes.
class LoadWaiter : public Behaviour {
    PLATFORM_TYPE(LoadWaiter, Behaviour)
    Routine Await(std::shared_ptr<SceneLoadOperation> load) {
        // The operation is taken by value, so the suspended routine shares ownership of it.
        co_await load;
        resumed = true;
    }
    bool resumed = false;
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    GameObject* waiting = world().Create("Waiting");
    // The waiter must outlive the scene change; otherwise it would be destroyed with the old scene
    // before its routine could resume.
    Object::DontDestroyOnLoad(waiting);
    auto* waiter = waiting->AddComponent<LoadWaiter>();
    auto load = SceneManager::LoadSceneAsync("Run");
    ASSERT_NE(load, nullptr);
    // With activation held back, the load may prepare the scene but not switch to it.
    load->SetAllowSceneActivation(false);
    waiter->StartRoutine(waiter->Await(load));

    // Progress is read before each step: 0 before the first frame, then 0.3, 0.6 and 0.9 after
    // one, two and three. The repeated 0.9 shows that it stays there while activation is held
    // back.
    for (float expected : {0.f, 0.3f, 0.6f, 0.9f, 0.9f, 0.9f}) {
        EXPECT_NEAR(load->Progress(), expected, 1e-6f);
        world().StepFrames(1);
    }
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(ActiveName(), "Untitled");

    load->SetAllowSceneActivation(true);
    world().StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.f);
    EXPECT_EQ(ActiveName(), "Run");
    // Completion and resumption fall in different frames: the load is done now, but the waiting
    // routine runs on in the next one.
    EXPECT_FALSE(waiter->resumed);
    world().StepFrames(1);
    EXPECT_TRUE(waiter->resumed);
}

TEST_F(SceneManagerTest, ANewerRequestDropsAPendingAsyncLoad) {
    auto first = SceneManager::LoadSceneAsync(0);
    world().StepFrames(1);
    auto second = SceneManager::LoadSceneAsync("Run");
    world().StepFrames(2);
    // The first load would have had its three frames by now and made Menu active. The second has
    // had only two, so the scene is still the starting one.
    EXPECT_EQ(ActiveName(), "Untitled");
    world().StepFrames(1);
    EXPECT_EQ(ActiveName(), "Run");
    EXPECT_TRUE(second->IsDone());

    auto dropped = SceneManager::LoadSceneAsync("Menu");
    // A plain request also displaces a pending async one, even before that has had a frame.
    SceneManager::LoadScene("Run");
    world().StepFrames(5);
    EXPECT_EQ(ActiveName(), "Run");
    // A dropped operation does not report itself done, even long after the newer load has
    // finished.
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(dropped->IsDone());
    // Run was loaded twice, so its root is torn down and woken afresh. No MenuRoot message
    // appears, since neither Menu request got as far as waking anything.
    EXPECT_EQ(Lifecycle(), (Calls{"RunRoot.Awake", "RunRoot.OnEnable", "RunRoot.OnDisable",
                                  "RunRoot.OnDestroy", "RunRoot.Awake", "RunRoot.OnEnable"}));
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
    struct Case {
        // Returns whether the request itself behaved as expected. The plain form has no result to
        // check and so returns true; the async form must give a null operation.
        std::function<bool()> request;
        const char* logged;
    };
    const Case cases[] = {
        {[] {
             // With three scenes listed, the valid indexes are 0 to 2, so 3 is the first one past
             // the end.
             SceneManager::LoadScene(3);
             return true;
         },
         "no scene at build index 3 (the build list has 3)"},
        {[] {
             SceneManager::LoadScene(-1);
             return true;
         },
         "no scene at build index -1"},
        {[] {
             SceneManager::LoadScene("Nowhere");
             return true;
         },
         R"(no scene named "Nowhere")"},
        {[] { return SceneManager::LoadSceneAsync("Nowhere") == nullptr; },
         R"(no scene named "Nowhere")"},
        {[] { return SceneManager::LoadSceneAsync(7) == nullptr; }, "no scene at build index 7"},
    };
    GameObject* stays = world().Create("Stays");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Two cases expect the same text, so an old line left in the log could satisfy the later
        // one.
        world().log().Clear();
        EXPECT_TRUE(c.request());
        // A frame is stepped so that a request wrongly queued would take effect and be noticed.
        world().StepFrames(1);
        EXPECT_TRUE(world().log().Contains(std::string("[SceneManager] ") + c.logged));
        EXPECT_EQ(ActiveName(), "Untitled");
        EXPECT_EQ(GameObject::Find("Stays"), stays);
    }
}

TEST_F(SceneManagerTest, AMalformedSceneFileLeavesTheCurrentSceneAlone) {
    SceneManager::LoadScene("Menu");
    world().StepFrames(1);
    size_t objects = world().world().ObjectCount();
    SceneManager::LoadScene("Broken");
    world().StepFrames(1);
    EXPECT_EQ(ActiveName(), "Menu");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // An equal count means that Menu lost no objects and that the failed build left none behind.
    EXPECT_EQ(world().world().ObjectCount(), objects);
    EXPECT_TRUE(world().log().Contains("[TemplateLoader] Scenes/Broken: "));
}

// A scene file is parsed once while it stands unchanged; rewritten, the next load builds it as
// it is then, and a broken rewrite is reported as broken.
TEST_F(SceneManagerTest, ARewrittenSceneFileIsBuiltAsItIsAtTheNextLoad) {
    // Past one tick of any file system's clock, so that the first load's parse is kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    SceneManager::LoadScene("Run");
    world().StepFrames(1);
    ASSERT_NE(GameObject::Find("Track"), nullptr);
    // The file has not changed, so this load must build the full scene again from the same
    // content.
    SceneManager::LoadScene("Run");
    world().StepFrames(1);
    ASSERT_NE(GameObject::Find("Track"), nullptr);

    folder_.Write("Scenes/Run.json", R"({"name": "Run", "objects": [{"name": "NewTrack"}]})");
    SceneManager::LoadScene("Run");
    world().StepFrames(1);
    EXPECT_EQ(GameObject::Find("Track"), nullptr);
    EXPECT_NE(GameObject::Find("NewTrack"), nullptr);

    // The text breaks off inside the list. The load must report this and not fall back on the
    // earlier good content.
    folder_.Write("Scenes/Run.json", R"({"name": "Run", "objects": [)");
    SceneManager::LoadScene("Run");
    world().StepFrames(1);
    EXPECT_TRUE(world().log().Contains("[TemplateLoader] Scenes/Run: "));
    // The scene built from the last good file stays in place when the load fails.
    EXPECT_NE(GameObject::Find("NewTrack"), nullptr);
}

TEST(SceneBuildList, AMissingOrMalformedListIsLoggedAndLoadsNothing) {
    for (const char* list : {"", "not json", R"({"scenes": "Menu"})", R"(["Menu"])"}) {
        SCOPED_TRACE(list);
        ResourceFolder folder;
        // The scene file itself is well formed, so only the build list can stop the load.
        folder.Write("Scenes/Menu.json", R"({"name": "Menu", "objects": []})");
        // When the entry has no first character, no list is written at all; the same check picks
        // the message expected below.
        if (*list) folder.Write("Scenes/BuildList.json", list);
        TestWorld world(folder.root());
        SceneManager::LoadScene("Menu");
        world.StepFrames(1);
        EXPECT_TRUE(world.log().Contains(*list
                                             ? "[SceneSystem] Scenes/BuildList: expected"
                                             : "[SceneSystem] no build list at Scenes/BuildList"));
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    }
}

}  // namespace
}  // namespace platform::testing
