/*
 * Checks how objects and components are found by type, name, path and tag, and how transforms keep
 * their poses, children and root order. Each test builds a small scene in its own TestWorld,
 * changes it by destroying, renaming, re-parenting or switching things off, then compares the
 * search results with the pointers it kept. Many checks compare whole lists, so order counts as
 * much as content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Probe.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// Sits below Probe, so a search for Probe must return it while a search for Special must pass over
// plain probes.
class Special : public Probe {
    PLATFORM_TYPE(Special, Probe)
};

// Derived without a registered type of its own: it reads as a Special.
class Unregistered : public Special {};

// A plain interface outside the component classes. It has no registered type, so a search for it
// has to go by a cast.
class Marker {
  public:
    virtual ~Marker() = default;
};

// A registered type that is also an interface's.
class Marked : public Probe, public Marker {
    PLATFORM_TYPE(Marked, Probe)
};

TEST(SceneSearch, ByTypeFindsDerivedTypesInCreationOrderActiveOnlyByDefault) {
    TestWorld world;
    auto* first = world.Create("first")->AddComponent<Probe>();
    GameObject* hidden = world.Create("hidden");
    auto* special = hidden->AddComponent<Special>();
    auto* third = world.Create("third")->AddComponent<Probe>();
    // Disabling a component does not hide it from the default search: third is still found below,
    // while special is left out because its object is inactive.
    third->SetEnabled(false);
    hidden->SetActive(false);

    EXPECT_EQ(world.world().FindObjectsOfType<Probe>(), (std::vector<Probe*>{first, third}));
    EXPECT_EQ(world.world().FindObjectsOfType<Probe>(true),
              (std::vector<Probe*>{first, special, third}));
    EXPECT_EQ(world.world().FindObjectOfType<Special>(), nullptr);
    EXPECT_EQ(world.world().FindObjectOfType<Special>(true), special);
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(world.world().FindObjectOfType<Probe>(), third);
}

// Objects that leave, come back or move to the kept scene are filed again; the order found
// stays the order they were made in, among many short-lived ones made and gone in between.
TEST(SceneSearch, CreationOrderSurvivesChurnAndRefiling) {
    TestWorld world;
    std::vector<GameObject*> kept;
    for (int i = 0; i < 4; ++i) {
        kept.push_back(world.Create("kept"));
        kept.back()->AddComponent<Probe>();
        // Makes twenty short-lived objects in all, five after each kept one. A Special is also a
        // Probe, so leftovers would show up in the Probe search.
        for (int j = 0; j < 5; ++j) world.Create("shot")->AddComponent<Special>();
    }
    std::vector<GameObject*> shots = world.world().FindByName("shot", true);
    // Spares the newest of the twenty, which was made after all four kept objects and so must come
    // last in the results.
    GameObject* last = shots.back();
    shots.pop_back();
    for (GameObject* shot : shots) Object::DestroyImmediate(shot);
    Object::DontDestroyOnLoad(kept[1]);
    // The tag and the name each end where they began, so the searches must place these objects by
    // creation and not by their latest change.
    kept[2]->SetTag("Player");
    kept[2]->SetTag("Untagged");
    kept[3]->SetName("renamed");
    kept[3]->SetName("kept");

    std::vector<GameObject*> owners;
    for (Probe* probe : world.world().FindObjectsOfType<Probe>())
        owners.push_back(probe->gameObject());
    EXPECT_EQ(owners, (std::vector<GameObject*>{kept[0], kept[1], kept[2], kept[3], last}));
    EXPECT_EQ(world.world().FindByName("kept", false), kept);
    EXPECT_EQ(world.world().FindByTag("Untagged", false),
              (std::vector<GameObject*>{kept[0], kept[1], kept[2], kept[3], last}));
    EXPECT_EQ(world.world().FindObjectOfType<Special>(), last->GetComponent<Special>());
}

// Found by registered type where the type has one, otherwise cast, with the same answers.
TEST(SceneSearch, ComponentsOfAnObjectByTypeAsACastWouldFindThem) {
    TestWorld world;
    GameObject* object = world.Create("object");
    auto* probe = object->AddComponent<Probe>();
    auto* unregistered = object->AddComponent<Unregistered>();
    auto* marked = object->AddComponent<Marked>();
    EXPECT_EQ(object->GetComponent<Special>(), unregistered);
    EXPECT_EQ(object->GetComponent<Unregistered>(), unregistered);
    EXPECT_EQ(object->GetComponent<Marked>(), marked);
    EXPECT_EQ(object->GetComponent<Marker>(), marked);
    EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
    EXPECT_EQ(object->GetComponents<Probe>(), (std::vector<Probe*>{probe, unregistered, marked}));
    // The object's own Transform is a Component but not a Behaviour, hence three here and four on
    // the next line.
    EXPECT_EQ(object->GetComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(object->GetComponents<Component>().size(), 4u);
    Object::DestroyImmediate(unregistered);
    // Marked derives from Probe and not from Special, so nothing matches once the unregistered one
    // is gone.
    EXPECT_EQ(object->GetComponent<Special>(), nullptr);
    EXPECT_EQ(object->GetComponentInChildren<Marker>(), marked);
}

TEST(SceneSearch, TemplatesAreNeverFound) {
    TestWorld world;
    GameObject* asset = world.world().CreateGameObject("template", 0);
    asset->AddComponent<Probe>();
    EXPECT_FALSE(asset->activeInHierarchy());
    // Asking for inactive objects too does not bring a template in, so being inactive is not the
    // only thing that keeps it out.
    EXPECT_EQ(world.world().FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(GameObject::Find("template"), nullptr);
    // Within a template, component search goes by each object's own flag.
    EXPECT_NE(asset->GetComponentInChildren<Probe>(), nullptr);
}

TEST(SceneSearch, ByNamePathAndTagFollowRenamesAndActivity) {
    TestWorld world;
    GameObject* root = world.Create("Root");
    GameObject* child = world.Create("Child", root);
    child->SetTag("Player");
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    EXPECT_EQ(GameObject::FindWithTag("Player"), child);
    child->SetName("Renamed");
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // A bare name matches a child as well as a root; no path is needed.
    EXPECT_EQ(GameObject::Find("Renamed"), child);
    // The root alone is switched off, yet the child drops out of both lookups, so they follow
    // activity through the hierarchy.
    root->SetActive(false);
    EXPECT_EQ(GameObject::Find("Renamed"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
}

TEST(SceneSearch, ComponentsInChildrenAndParents) {
    TestWorld world;
    GameObject* root = world.Create("root");
    GameObject* a = world.Create("a", root);
    GameObject* b = world.Create("b", a);
    auto* pa = a->AddComponent<Probe>();
    auto* pb = b->AddComponent<Probe>();
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pa);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{pa, pb}));
    // The search upwards begins with the object itself, so b's own probe wins over the one on a.
    EXPECT_EQ(b->GetComponentInParent<Probe>(), pb);
    // Switching a off also hides b beneath it, which leaves no active probe under root.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(b->GetComponentInParent<Probe>(true), pb);
}

TEST(Transform, WorldPoseFollowsParentAndSiblingOrderIsKept) {
    TestWorld world;
    GameObject* parent = world.Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* child = world.Create("child");
    child->transform()->SetPosition({10, 0, 5});
    child->transform()->SetParent(parent->transform());
    // World position stays; the local position is expressed in the rotated parent.
    EXPECT_NEAR(glm::distance(child->transform()->position(), Vector3(10, 0, 5)), 0.f, 1e-4f);
    // The child lies (0, 0, 5) from the parent. A yaw of 90 degrees turns local x onto world -z,
    // so 5 along world z reads as -5 along local x.
    EXPECT_NEAR(glm::distance(child->transform()->localPosition(), Vector3(-5, 0, 0)), 0.f, 1e-4f);
    // Space::World matters here: the parent's own z axis now points along world x, so a local step
    // would move the child in x instead.
    parent->transform()->Translate({0, 0, 1}, Space::World);
    EXPECT_NEAR(glm::distance(child->transform()->position(), Vector3(10, 0, 6)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(parent->transform()->forward(), Vector3(1, 0, 0)), 0.f, 1e-4f);

    GameObject* second = world.Create("second", parent);
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
    EXPECT_EQ(child->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform()->Find("child"), child->transform());

    // Only the parent is changed after this reading, so a different version shows that the change
    // reaches the child.
    uint64_t before = child->transform()->version();
    parent->transform()->SetLocalScale({2, 2, 2});
    EXPECT_NE(child->transform()->version(), before);
    EXPECT_NEAR(child->transform()->lossyScale().x, 2.f, 1e-5f);
}

// Roots leave their scene's list from anywhere in it (destroyed, re-parented, unparented back)
// and the rest keep their order.
TEST(Transform, RootsKeepTheirOrderAsObjectsLeaveAndReturn) {
    TestWorld world;
    std::vector<GameObject*> roots;
    for (const char* name : {"a", "b", "c", "d", "e"}) roots.push_back(world.Create(name));
    // Joins the root names of the active scene in list order, read afresh on each call.
    auto names = [&] {
        std::string out;
        for (GameObject* root : world.world().RootObjects(world.world().activeScene()))
            out += root->name();
        return out;
    };
    Object::DestroyImmediate(roots[0]);
    EXPECT_EQ(names(), "bcde");
    roots[2]->transform()->SetParent(roots[4]->transform());
    EXPECT_EQ(names(), "bde");
    // c was made a child of e above. It goes with e and does not come back as a root.
    Object::DestroyImmediate(roots[4]);
    EXPECT_EQ(names(), "bd");
    GameObject* f = world.Create("f", roots[1]);
    // f began as a child, so it enters the root list only now and takes the last place.
    f->transform()->SetParent(nullptr);
    EXPECT_EQ(names(), "bdf");
    EXPECT_EQ(roots[1]->transform()->childCount(), 0);
}

TEST(Transform, RefusesCycles) {
    TestWorld world;
    GameObject* a = world.Create("a");
    GameObject* b = world.Create("b", a);
    // b is already a child of a, so accepting this would make a its own ancestor. The refusal
    // shows as a log message and an unchanged parent.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(world.log().Contains("own descendant"));
}

}  // namespace
}  // namespace platform::testing
