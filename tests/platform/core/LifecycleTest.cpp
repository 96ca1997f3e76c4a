/*
 * Checks the order and timing of the messages a component receives over its life, from being added
 * to being destroyed. A probe component appends "<object>.<message>" to one shared list; tests act
 * on a world, take the list and compare it. Taking also empties the list, so each comparison
 * covers only what happened since the last one. Some effects come inside the call, such as Awake
 * and OnEnable, while Start and deferred destruction need a frame to be stepped.
 */
#include <gtest/gtest.h>

#include "platform/core/Probe.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
  protected:
    // The list outlives a single test, so entries left by an earlier one have to be dropped first.
    void SetUp() override { Probe::Calls().clear(); }
    Calls Take() {
        Calls out = Probe::Calls();
        Probe::Calls().clear();
        return out;
    }
    TestWorld world;
};

// Filters out the per-frame messages so ordering tests read clearly.
Calls WithoutFrames(const Calls& calls) {
    Calls out;
    for (const auto& c : calls)
        if (c.find(".Update") == std::string::npos && c.find(".LateUpdate") == std::string::npos &&
            c.find(".FixedUpdate") == std::string::npos)
            out.push_back(c);
    return out;
}

TEST_F(Lifecycle, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    GameObject* a = world.Create("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    world.StepFrames(1);
    Calls frame = Take();
    // Start, Update and LateUpdate make three; fixed steps may add more. Stopping here also keeps
    // front() off an empty list.
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ(frame.front(), "a.Start");
    EXPECT_EQ(WithoutFrames(frame), (Calls{"a.Start"}));
    // Order inside the frame: fixed steps, Update, LateUpdate.
    auto pos = [&](const std::string& s) {
        return std::find(frame.begin(), frame.end(), s) - frame.begin();
    };
    EXPECT_LT(pos("a.Update"), pos("a.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilFirstActivation) {
    GameObject* a = world.Create("a");
    a->SetActive(false);
    auto* probe = a->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    // Adding to an inactive object creates the component but holds back Awake as well as OnEnable.
    EXPECT_FALSE(probe->IsAwake());
    a->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, EnableAndDisableOnlyOnRealTransitions) {
    GameObject* parent = world.Create("p");
    GameObject* child = world.Create("c", parent);
    auto* probe = child->AddComponent<Probe>();
    Take();
    // Both are on already, so setting them again must send nothing.
    probe->SetEnabled(true);
    child->SetActive(true);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // With its own flag off, the child stays inactive when the parent comes back, so nothing is
    // sent until its flag is set again.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());
    child->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));
    probe->SetEnabled(false);
    probe->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdateAndStartsWhenFirstEnabled) {
    GameObject* a = world.Create("a");
    auto* probe = a->AddComponent<Probe>();
    // Disabled before any frame ran, so Start is still owed. It is sent in the first frame after
    // enabling, behind the OnEnable sent by the call itself.
    probe->SetEnabled(false);
    Take();
    world.StepFrames(2);
    EXPECT_TRUE(Take().empty());
    probe->SetEnabled(true);
    world.StepFrames(1);
    EXPECT_EQ(WithoutFrames(Take()), (Calls{"a.OnEnable", "a.Start"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndRefsReadEmpty) {
    GameObject* a = world.Create("a");
    GameObject* child = world.Create("child", a);
    a->AddComponent<Probe>();
    child->AddComponent<Probe>();
    Ref<GameObject> ref(a), childRef(child);
    Take();
    Object::Destroy(a);
    // Destroy only marks the object, so the Ref still holds until the frame ends.
    EXPECT_TRUE(ref);
    world.StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    Calls calls = WithoutFrames(Take());
    // Objects marked for destruction still get Start in their last frame. Then the whole tree is
    // disabled, parent first, before any OnDestroy is sent.
    EXPECT_EQ(calls, (Calls{"a.Start", "child.Start", "a.OnDisable", "child.OnDisable",
                            "a.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(Lifecycle, DestroyAfterDelayWaitsForGameTime) {
    GameObject* a = world.Create("a");
    Ref<GameObject> ref(a);
    Object::Destroy(a, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s passes it.
    world.StepSeconds(0.4);
    EXPECT_TRUE(ref);
    world.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject* a = world.Create("a");
    auto* probe = a->AddComponent<Probe>();
    Ref<Probe> ref(probe);
    // No frame is stepped, so OnDisable and OnDestroy must both arrive within this call.
    Object::DestroyImmediate(probe);
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    // The transform is part of the object and stays.
    Object::DestroyImmediate(a->transform());
    EXPECT_NE(a->transform(), nullptr);
    EXPECT_TRUE(world.log().Contains("transform cannot be destroyed"));
}

// A behaviour that throws from Update: the frame goes on and the log names the object.
class Thrower : public Behaviour {
    PLATFORM_TYPE(Thrower, Behaviour)
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInAComponentIsLoggedWithItsObjectAndTheFrameGoesOn) {
    // Created first so that its exception comes before the other object's Update, which must still
    // run.
    world.Create("bad")->AddComponent<Thrower>();
    world.Create("good")->AddComponent<Probe>();
    world.StepFrames(1);
    EXPECT_TRUE(world.log().Contains("[Update] bad: boom"));
    Calls calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachEnabledBehaviours) {
    world.Create("a")->AddComponent<Probe>();
    Take();
    world.Pause();
    world.Resume();
    world.Quit();
    // The second Quit must send nothing: the list below has one "a.Quit". No Start appears either,
    // as no frame was stepped.
    world.Quit();
    EXPECT_EQ(Take(), (Calls{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(Lifecycle, KeptObjectsSurviveUnloadingTheirScene) {
    GameObject* kept = world.Create("kept");
    GameObject* lost = world.Create("lost");
    Object::DontDestroyOnLoad(kept);
    // The lost object can be checked only through its Ref, since its raw pointer must not be used
    // once the scene is unloaded.
    Ref<GameObject> keptRef(kept), lostRef(lost);
    int scene = world.world().activeScene();
    // Another scene is made active first, so the one being unloaded is no longer the active one.
    world.world().SetActiveScene(world.world().CreateScene("next", "", 1));
    world.world().UnloadScene(scene);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
    // Being kept moves the object out of its first scene, and Find still reaches it there.
    EXPECT_EQ(kept->scene(), World::kKeptScene);
    EXPECT_EQ(GameObject::Find("kept"), kept);
}

class Spawner : public Behaviour {
    PLATFORM_TYPE(Spawner, Behaviour)
    void Update() override {
        // The flag limits this to one probe; otherwise each frame would add another.
        if (!done) gameObject()->AddComponent<Probe>();
        done = true;
    }
    bool done = false;
};

TEST_F(Lifecycle, StartRunsEvenForComponentsAddedDuringUpdate) {
    world.Create("a")->AddComponent<Spawner>();
    world.StepFrames(1);
    // Awake and OnEnable run inside AddComponent, even in the middle of Update, but Start waits
    // for the next frame, where it comes first.
    EXPECT_EQ(WithoutFrames(Take()), (Calls{"a.Awake", "a.OnEnable"}));
    world.StepFrames(1);
    EXPECT_EQ(Take().front(), "a.Start");
}

}  // namespace
}  // namespace platform::testing
