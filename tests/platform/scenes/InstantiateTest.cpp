/*
 * Checks Object::Instantiate: which references are remapped into a copy, how copies are named,
 * woken, placed and assigned to a scene, and what a null original gives. The originals are live
 * objects or templates from LoadTemplate. The records behind Probe::Calls and Linker::Seen are
 * static, so a test that reads one clears it just before the copying it watches.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/math/Rotation.h"
#include "platform/scenes/Fixtures.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// Root's linker refers to its child, to itself, to a component of the child and to an object
// outside the tree. A reference to something inside the copied tree must land on the matching
// copy; Outside has no copy, so the reference to it stays.
TEST(Instantiate, ReferencesIntoTheCopiedTreePointAtTheCopiesOthersStay) {
    TestWorld world;
    GameObject* outside = world.Create("Outside");
    GameObject* root = world.Create("Root");
    GameObject* child = world.Create("Child", root);
    auto* probe = child->AddComponent<Probe>();
    auto* linker = root->AddComponent<Linker>();
    linker->target = child;
    linker->peer = linker;
    linker->probe = probe;
    // Mixes both kinds in one field, so the remapping has to go element by element: slot 0 keeps
    // Outside, slot 1 becomes the copy.
    linker->list = {outside, root};

    GameObject* copy = Object::Instantiate(root);
    auto* copied = copy->GetComponent<Linker>();
    GameObject* childCopy = copy->transform()->GetChild(0)->gameObject();
    EXPECT_NE(childCopy, child);
    EXPECT_EQ(copied->target.Get(), childCopy);
    EXPECT_EQ(copied->peer.Get(), copied);
    EXPECT_EQ(copied->probe.Get(), childCopy->GetComponent<Probe>());
    EXPECT_EQ(copied->list[0].Get(), outside);
    EXPECT_EQ(copied->list[1].Get(), copy);
    EXPECT_EQ(linker->target.Get(), child);
}

TEST(Instantiate, TemplateCopiesAreClonesThatSeeChangesMadeToTheTemplate) {
    TestWorld world;
    GameObject* original = world.LoadTemplate(R"({"name": "Coin",
      "components": [{"type": "Tests.Probe", "fields": {"counter": 1}}],
      "children": [{"name": "Shine"}]})");
    // Cleared once the template is loaded, so that the record holds only what follows.
    Probe::Calls().clear();
    GameObject* first = Object::Instantiate(original);
    // Changed between the two copies: first keeps counter 1 and "Shine", while second takes 5 and
    // "Sparkle".
    original->GetComponent<Probe>()->counter = 5;
    original->transform()->GetChild(0)->gameObject()->SetName("Sparkle");
    GameObject* second = Object::Instantiate(original);

    EXPECT_EQ(first->name(), "Coin(Clone)");
    EXPECT_EQ(second->name(), "Coin(Clone)");
    EXPECT_EQ(first->GetComponent<Probe>()->counter, 1);
    EXPECT_EQ(second->GetComponent<Probe>()->counter, 5);
    EXPECT_EQ(first->transform()->GetChild(0)->gameObject()->name(), "Shine");
    EXPECT_EQ(second->transform()->GetChild(0)->gameObject()->name(), "Sparkle");
    EXPECT_EQ(first->scene(), world.world().activeScene());
    EXPECT_TRUE(original->IsAsset());
    // Two calls from each copy and none from the template's own probe, which does not wake.
    EXPECT_EQ(Probe::Calls(), (Calls{"Coin(Clone).Awake", "Coin(Clone).OnEnable",
                                     "Coin(Clone).Awake", "Coin(Clone).OnEnable"}));
    // Counting the template's probe as well would give 3.
    EXPECT_EQ(world.world().FindObjectsOfType<Probe>().size(), 2u);
    // Searched for under the names they bear.
    EXPECT_EQ(world.world().FindByName("Coin(Clone)", false),
              (std::vector<GameObject*>{first, second}));
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);
    EXPECT_EQ(GameObject::Find("Coin(Clone)/Shine"), first->transform()->GetChild(0)->gameObject());
    // The suffix is added to whatever name the original bears, so a copy of a copy has it twice.
    EXPECT_EQ(Object::Instantiate(first)->name(), "Coin(Clone)(Clone)");
}

TEST(Instantiate, InactiveOriginalsGiveInactiveCopiesThatStayAsleep) {
    TestWorld world;
    GameObject* live = world.Create("Live");
    live->AddComponent<Probe>();
    GameObject* hidden = world.Create("Hidden", live);
    hidden->AddComponent<Probe>();
    // Switched off by its own flag and not just through its parent, so that activating the
    // parent's copy later leaves this one's copy inactive.
    hidden->SetActive(false);
    live->SetActive(false);
    Probe::Calls().clear();

    GameObject* copy = Object::Instantiate(live);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Probe::Calls().empty());
    copy->SetActive(true);
    // Activation brings the wake the copy had not had yet. The child's probe is missing from the
    // record because its own flag was copied as false.
    EXPECT_EQ(Probe::Calls(), (Calls{"Live(Clone).Awake", "Live(Clone).OnEnable"}));
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST(Instantiate, PlacementUnderAParentOrAtAPose) {
    TestWorld world;
    GameObject* parent = world.Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* original = world.Create("Original");
    original->transform()->SetPosition({1, 2, 3});
    Transform* p = parent->transform();
    Quaternion turn = Euler(0, 90, 0);
    struct Case {
        const char* name;
        std::function<GameObject*()> make;
        Vector3 position;
        Transform* parent;
    };
    // The cases differ in what the position means. With the parent at (10, 0, 0) and the original
    // at (1, 2, 3), values kept as local give (11, 2, 3), and values kept in world space give (1,
    // 2, 3). A pose that is passed in is a world pose even under a parent, so (5, 5, 5) stays (5,
    // 5, 5).
    const Case cases[] = {
        {"alone, at the original's pose",
         [&] { return Object::Instantiate(original); },
         {1, 2, 3},
         nullptr},
        {"under a parent, local values kept",
         [&] { return Object::Instantiate(original, p); },
         {11, 2, 3},
         p},
        {"under a parent in world space",
         [&] { return Object::Instantiate(original, p, true); },
         {1, 2, 3},
         p},
        {"at a pose",
         [&] {
             return Object::Instantiate(original, {5, 5, 5}, turn);
         },
         {5, 5, 5},
         nullptr},
        {"at a pose under a parent",
         [&] {
             return Object::Instantiate(original, {5, 5, 5}, turn, p);
         },
         {5, 5, 5},
         p},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* copy = c.make();
        EXPECT_LT(glm::distance(copy->transform()->position(), c.position), 1e-4f);
        EXPECT_EQ(copy->transform()->parent(), c.parent);
    }
    // The table compares positions and parents only; this covers the rotation of a posed copy
    // under a parent.
    EXPECT_LT(
        Angle(Object::Instantiate(original, {0, 0, 0}, turn, p)->transform()->rotation(), turn),
        1e-3f);
}

TEST(Instantiate, OfAComponentReturnsTheSameComponentOnTheCopy) {
    TestWorld world;
    GameObject* original = world.Create("Two");
    original->AddComponent<Probe>();
    // The second of two components of one type is the one copied. A lookup by type alone would
    // return the copy's first Probe and fail the checks on index 1 and on counter.
    auto* second = original->AddComponent<Probe>();
    second->counter = 2;
    Probe* copy = Object::Instantiate(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->gameObject(), original);
    EXPECT_EQ(copy, copy->gameObject()->GetComponents<Probe>()[1]);
    EXPECT_EQ(copy->counter, 2);
    // A Transform can be the original too: its whole object is copied, and the pose applies to the
    // transform returned.
    Transform* placed = Object::Instantiate(original->transform(), Vector3(0, 1, 0), Identity);
    EXPECT_EQ(placed->position(), Vector3(0, 1, 0));
}

TEST(Instantiate, CopiesWakeWholeInTheirParentsScene) {
    TestWorld world;
    GameObject* kept = world.Create("Kept");
    // Puts the parent in the kept scene, which the copy must join when it is created under it.
    Object::DontDestroyOnLoad(kept);
    // The reference {"ref": 2} names the child by its "id" within the same template.
    GameObject* original =
        world.LoadTemplate(R"({"name": "Unit", "children": [{"name": "Arm", "id": 2}],
      "components": [{"type": "Tests.Scenes.Linker", "fields": {"target": {"ref": 2}}}]})");
    Linker::Seen().clear();
    GameObject* copy = Object::Instantiate(original, kept->transform());
    // Awake ran after the fields were copied, with the reference already remapped.
    EXPECT_EQ(Linker::Seen(), (Calls{"Unit(Clone)->Arm"}));
    EXPECT_EQ(copy->GetComponent<Linker>()->target.Get(),
              copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copy->scene(), World::kKeptScene);
}

TEST(Instantiate, NothingToCopyIsLogged) {
    TestWorld world;
    // The casts supply the type, which a bare nullptr would not. Each of the two calls returns
    // null and logs once, hence the count of 2.
    EXPECT_EQ(Object::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Object::Instantiate(static_cast<Probe*>(nullptr)), nullptr);
    EXPECT_EQ(world.log().Count("cannot instantiate a null object"), 2);
}

}  // namespace
}  // namespace platform::testing
