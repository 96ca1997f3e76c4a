/*
 * Places colliders in a scene and checks what rays, sphere casts, overlaps and checks find, in
 * which order and at what distance. Cast results come sorted by distance and overlap results by
 * creation, so the tests compare whole lists of names rather than sets. Many tests change a
 * transform, collider or body between two queries with no physics step, because a query has to see
 * the world as it is at that moment. Others lay shapes far along z or on the edges of the
 * stretches they are filed by. Each test but the last builds its own PhysicsScene; the last checks
 * the answers given when no engine runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/math/Rotation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::testing {
namespace {

// Keeps the order of the hits, so comparing the result with a list also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.gameObject()->name());
    return names;
}

// The same for overlap results, which hold colliders without any hit data; their order is kept
// too.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->gameObject()->name());
    return names;
}

// Compares each axis on its own, so a failure tells which one is off. The failure is reported at
// these lines and not at the caller's, which is why tests that loop over cases name the case with
// SCOPED_TRACE.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PhysicsQuery, RaysHitTheNearestOrAllByDistanceWithPointNormalAndDistance) {
    PhysicsScene scene;
    // Created out of order on purpose: far comes first, so a list in creation order would fail the
    // checks below. The box aside spans x = 2.5 to 3.5 and stays clear of every ray here.
    scene.Box("far", {0.f, 0.f, 15.f}, Vector3(1.f));
    scene.Box("near", {0.f, 0.f, 5.f}, Vector3(1.f));
    scene.Box("middle", {0.f, 0.f, 10.f}, Vector3(1.f));
    scene.Box("aside", {3.f, 0.f, 10.f}, Vector3(1.f));
    RaycastHit hit;
    // The direction is 2 long, yet the distance is expected in metres: near's front face lies at 5
    // - 0.5 = 4.5, not at half of that.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    ExpectNear(hit.point, {0.f, 0.f, 4.5f});
    ExpectNear(hit.normal, {0.f, 0.f, -1.f});
    EXPECT_EQ(hit.transform(), hit.collider->transform());
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f})),
              (std::vector<std::string>{"near", "middle", "far"}));
    // The limit is measured to the surface, not to the center: middle is entered at 9.5 and
    // counts, far at 14.5 does not.
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 10.f)),
              (std::vector<std::string>{"near", "middle"}));
    // The same hit object is filled again. Coming from z = 20 the ray meets far first, so what is
    // nearest depends on the ray and not on the boxes.
    EXPECT_TRUE(Physics::Raycast(Ray({0.f, 0.f, 20.f}, {0.f, 0.f, -1.f}), hit));
    EXPECT_EQ(hit.gameObject()->name(), "far");
}

TEST(PhysicsQuery, RaysMissWhatTheyStartInsideAndDegenerateRaysHitNothing) {
    PhysicsScene scene;
    // This box spans -2 to 2 on each axis and holds the first ray's origin. Leaving it through the
    // far face is no hit either, so the list has the box ahead alone.
    scene.Box("around", {0.f, 0.f, 0.f}, Vector3(4.f));
    scene.Box("ahead", {0.f, 0.f, 5.f}, Vector3(1.f));
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f})),
              (std::vector<std::string>{"ahead"}));
    // All three rays start outside at z = -5. The first has no direction and the second a negative
    // length; the third is valid but 2 m long, while the box begins 3 m away.
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, -5.f}, {0.f, 0.f, 0.f}));
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}, -1.f));
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}, 2.f));
}

TEST(PhysicsQuery, RaysSeeTurnedAndScaledShapesOfEveryKind) {
    PhysicsScene scene;
    GameObject* parent = scene.Create("parent");
    // The box gets its size from the parent: a default 1 m cube under a scale of 2 is 2 m wide.
    // The parent is moved after the collider was added, so the shape must also follow an
    // ancestor's later move.
    parent->transform()->SetLocalScale({2.f, 2.f, 2.f});
    GameObject* diamond = scene.Create("diamond", parent);
    diamond->transform()->SetLocalEulerAngles({0.f, 45.f, 0.f});
    diamond->AddComponent<BoxCollider>();
    parent->transform()->SetPosition({0.f, 0.f, 10.f});
    GameObject* ball = scene.Create("ball");
    ball->transform()->SetPosition({5.f, 0.f, 0.f});
    ball->AddComponent<SphereCollider>()->SetRadius(1.f);
    GameObject* pill = scene.Create("pill");
    pill->transform()->SetPosition({-5.f, 0.f, 0.f});
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetDirection(2);  // lying along z, 2 long with radius 0.5

    struct Case {
        Vector3 origin;
        Vector3 direction;
        const char* name;
        float distance;
        Vector3 normal;
    };
    const float diagonal = std::sqrt(2.f);  // a 2 m box turned 45 degrees reaches this far
    // The first ray runs 0.3 m beside the diamond's front corner. That corner is at z = 10 - 1.414
    // and the face recedes at 45 degrees, so the hit comes 0.3 m later, at about 8.886, with a
    // normal leaning halfway between x and -z. The pill is hit once on its round end, at z = -1,
    // and once from above at z = 0.4, which is still on the straight part, where the surface is
    // 0.5 high and the normal points straight up.
    const Case cases[] = {
        {{0.3f, 0.f, 0.f},
         {0.f, 0.f, 1.f},
         "diamond",
         10.f - diagonal + 0.3f,
         Normalized({1.f, 0.f, -1.f})},
        {{5.f, 0.f, -5.f}, {0.f, 0.f, 1.f}, "ball", 4.f, {0.f, 0.f, -1.f}},
        {{5.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, "ball", 4.f, {0.f, 1.f, 0.f}},
        {{-5.f, 0.f, -5.f}, {0.f, 0.f, 1.f}, "pill", 4.f, {0.f, 0.f, -1.f}},
        {{-5.f, 3.f, 0.4f}, {0.f, -1.f, 0.f}, "pill", 2.5f, {0.f, 1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        EXPECT_EQ(hit.gameObject()->name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
    }
}

// A box's world bounds under every kind of frame: straight, scaled, mirrored, turned.
TEST(PhysicsQuery, BoundsFollowScaleMirrorAndTurnOfTheFrame) {
    struct Case {
        const char* what;
        Vector3 scale;
        Vector3 euler;
        Vector3 center;
        Vector3 extents;
    };
    // The box is 1 by 2 by 3 with its center 1 along the local x axis, on an object at x = 10.
    // Scaled by 2, 3, 4 the center moves to 10 + 2 = 12 and the half sizes become 1, 3, 6.
    // Mirroring puts the center at 10 - 2 = 8 while the extents must stay positive. A quarter turn
    // about y sends local x to -z, so the offset of 2 becomes z = -2 and the x and z extents
    // change places.
    const Case cases[] = {
        {"straight", {1.f, 1.f, 1.f}, {0.f, 0.f, 0.f}, {11.f, 0.f, 0.f}, {0.5f, 1.f, 1.5f}},
        {"scaled", {2.f, 3.f, 4.f}, {0.f, 0.f, 0.f}, {12.f, 0.f, 0.f}, {1.f, 3.f, 6.f}},
        {"mirrored", {-2.f, 3.f, 4.f}, {0.f, 0.f, 0.f}, {8.f, 0.f, 0.f}, {1.f, 3.f, 6.f}},
        {"turned", {2.f, 3.f, 4.f}, {0.f, 90.f, 0.f}, {10.f, 0.f, -2.f}, {6.f, 3.f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene scene;
        GameObject* crate = scene.Create("crate");
        crate->transform()->SetPosition({10.f, 0.f, 0.f});
        crate->transform()->SetLocalScale(c.scale);
        crate->transform()->SetLocalEulerAngles(c.euler);
        auto* box = crate->AddComponent<BoxCollider>();
        // Size and center are set after the transform, so the bounds read below must take in both
        // the frame and the later settings.
        box->SetSize({1.f, 2.f, 3.f});
        box->SetCenter({1.f, 0.f, 0.f});
        ExpectNear(box->bounds().center, c.center);
        ExpectNear(box->bounds().extents, c.extents);
    }
}

// Slanted rays meet the boxes on their way and pass the ones beside it.
TEST(PhysicsQuery, SlantedRaysFindWhatLiesOnTheirWay) {
    PhysicsScene scene;
    scene.Box("ahead", {5.f, 0.f, 5.f}, Vector3(1.f));
    scene.Box("beside", {6.5f, 0.f, 5.f}, Vector3(1.f));
    scene.Box("above", {5.f, 5.f, 5.f}, Vector3(1.f));
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        const char* name;  // null: nothing hit
        float distance;
    };
    const float diagonal = std::sqrt(2.f);
    // A ray along (1, 0, 1) reaches x = 4.5 and z = 4.5 together and so enters the box ahead
    // exactly on its upright edge, 4.5 times the square root of 2 away. The ray between climbs
    // half as fast: over the boxes' span of x it is 2.25 to 2.75 high, above the top of ahead at
    // 0.5 and below the bottom of above at 4.5.
    const Case cases[] = {
        {"across", {0.f, 0.f, 0.f}, {1.f, 0.f, 1.f}, "ahead", 4.5f * diagonal},
        {"across, further over", {1.5f, 0.f, 0.f}, {1.f, 0.f, 1.f}, "beside", 4.5f * diagonal},
        {"up and across", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, "above", 4.5f * std::sqrt(3.f)},
        {"between", {0.f, 0.f, 0.f}, {1.f, 0.5f, 1.f}, nullptr, 0.f},
        {"back", {10.f, 0.f, 10.f}, {-1.f, 0.f, -1.f}, "ahead", 4.5f * diagonal},
        {"away", {0.f, 0.f, 0.f}, {-1.f, 0.f, 1.f}, nullptr, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit);
        ASSERT_EQ(found, c.name != nullptr);
        // With no hit there is no collider to ask for a name, and the assertion above has already
        // settled that a miss was expected.
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST(PhysicsQuery, ShapesFollowTheirTransformAndSettingsAtOnce) {
    PhysicsScene scene;
    GameObject* crate = scene.Box("crate", {0.f, 0.f, 5.f}, Vector3(1.f));
    GameObject* holder = scene.Create("holder");
    // The holder is still at the origin, so the crate stays at z = 5 whichever of its positions
    // the new parent keeps.
    crate->transform()->SetParent(holder->transform());
    const Vector3 origin{0.f, 10.f, 5.f}, down{0.f, -1.f, 0.f};
    EXPECT_TRUE(Physics::Raycast(origin, down));
    crate->transform()->SetPosition({0.f, 0.f, 50.f});
    EXPECT_FALSE(Physics::Raycast(origin, down));
    // Only the parent moves here: the crate's own position under it stays at 50, and 50 - 45 puts
    // it back under the ray at z = 5. A collider has to notice a move made further up its
    // hierarchy.
    holder->transform()->SetPosition({0.f, 0.f, -45.f});
    EXPECT_TRUE(Physics::Raycast(origin, down));
    // At 4 m tall the crate's top is at y = 2, so the ray from y = 10 travels 8.
    crate->GetComponent<BoxCollider>()->SetSize({1.f, 4.f, 1.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, down, hit));
    EXPECT_FLOAT_EQ(hit.distance, 8.f);
    // The shifted center puts the box at z = 7.5 to 8.5, out of the ray's way, though the object
    // itself has not moved.
    crate->GetComponent<BoxCollider>()->SetCenter({0.f, 0.f, 3.f});
    EXPECT_FALSE(Physics::Raycast(origin, down));
}

// Only what moved since the last query is read again: every such move must be seen, whatever
// else moved, went or took its place meanwhile.
TEST(PhysicsQuery, EveryChangeSinceTheLastQueryIsSeenAmongManyThatStayPut) {
    PhysicsScene scene;
    for (int i = 0; i < 200; ++i)
        scene.Box("still" + std::to_string(i), {20.f, 0.f, float(i)}, Vector3(1.f));
    std::vector<GameObject*> crates;
    for (int i = 0; i < 4; ++i)
        crates.push_back(
            scene.Box("crate" + std::to_string(i), {0.f, 0.f, 10.f * float(i)}, Vector3(1.f)));
    // Frames pass and the query below runs before anything moves, so later queries start from a
    // scene that has already been read once.
    scene.StepFrames(3);
    const Vector3 down{0.f, -1.f, 0.f};
    // Looks straight down on the crates' line at x = 0 and gives an empty name for a miss. The
    // boxes that stay put are at x = 20, out of its sight.
    auto at = [&](float z) -> std::string {
        RaycastHit hit;
        return Physics::Raycast({0.f, 10.f, z}, down, hit) ? hit.gameObject()->name() : "";
    };
    EXPECT_EQ(at(30.f), "crate3");
    for (int i = 0; i < 4; ++i)
        crates[size_t(i)]->transform()->SetPosition({0.f, 0.f, 10.f * float(i) + 5.f});
    Object::DestroyImmediate(crates[0]);  // moved, then gone before any query
    // Two moves between queries: the last one counts, so the crate is expected at z = 25 and
    // nothing at 60, where it stood without being seen.
    crates[2]->transform()->SetPosition({0.f, 0.f, 60.f});
    crates[2]->transform()->SetPosition({0.f, 0.f, 25.f});
    struct Case {
        float z;
        std::string seen;
    };
    // Both ends of a move are checked: the new places hold their crates and the old ones at 10 and
    // 30 are empty. At z = 5 nothing is left, since crate0 was moved there and then destroyed.
    for (const Case& c : {Case{5.f, ""}, Case{15.f, "crate1"}, Case{10.f, ""}, Case{25.f, "crate2"},
                          Case{60.f, ""}, Case{35.f, "crate3"}, Case{30.f, ""}}) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(at(c.z), c.seen);
    }
    // A collider resized and then destroyed leaves its place to a newcomer, seen where it is.
    crates[1]->GetComponent<BoxCollider>()->SetSize(Vector3(3.f));
    // The resize is still unread when the collider goes. Neither the old box nor the larger one
    // may answer at z = 15 afterwards, and the change must not be taken for the newcomer's.
    Object::DestroyImmediate(crates[1]);
    scene.Box("newcomer", {0.f, 0.f, 45.f}, Vector3(1.f));
    EXPECT_EQ(at(15.f), "");
    EXPECT_EQ(at(45.f), "newcomer");
    EXPECT_EQ(at(120.f), "");
    // A box that never moved is still found after all the changes, alone under a ray through its
    // middle; its neighbours end half a metre to either side.
    EXPECT_EQ(Names(Physics::RaycastAll({20.f, 10.f, 120.f}, down)),
              (std::vector<std::string>{"still120"}));
}

// Each collider of a moved object follows it, as its colliders come and go and their places
// are taken by others.
TEST(PhysicsQuery, EveryColliderOfAMovedObjectFollowsIt) {
    PhysicsScene scene;
    GameObject* crate = scene.Box("crate", {0.f, 0.f, 5.f}, Vector3(1.f));
    auto* box = crate->GetComponent<BoxCollider>();
    const Vector3 down{0.f, -1.f, 0.f};
    // Counts hits rather than naming them, because both colliders belong to the same crate and
    // would give the same name.
    auto seen = [&](float z) { return Physics::RaycastAll({0.f, 10.f, z}, down).size(); };
    crate->transform()->SetPosition({0.f, 0.f, 15.f});
    EXPECT_EQ(seen(15.f), 1u);
    crate->AddComponent<SphereCollider>();
    crate->transform()->SetPosition({0.f, 0.f, 25.f});
    // The sphere was added after the first move and must follow along with the box from then on.
    EXPECT_EQ(seen(25.f), 2u);
    box->SetEnabled(false);
    // This box arrives while the crate's own box is disabled, so it may take the place that one
    // gave up. Moving the crate next must move its sphere and leave the newcomer at z = 100.
    GameObject* other = scene.Box("other", {0.f, 0.f, 100.f}, Vector3(1.f));
    crate->transform()->SetPosition({0.f, 0.f, 35.f});
    EXPECT_EQ(seen(25.f), 0u);
    EXPECT_EQ(seen(35.f), 1u);
    // Now the box comes back and the sphere goes, the reverse of before, and both objects move
    // before the next query. Each one must be followed by its own collider: one hit at 45 and one
    // at 55, none where they stood.
    box->SetEnabled(true);
    Object::DestroyImmediate(crate->GetComponent<SphereCollider>());
    crate->transform()->SetPosition({0.f, 0.f, 45.f});
    other->transform()->SetPosition({0.f, 0.f, 55.f});
    struct Case {
        float z;
        size_t seen;
    };
    for (const Case& c : {Case{35.f, 0u}, Case{45.f, 1u}, Case{55.f, 1u}, Case{100.f, 0u}}) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(seen(c.z), c.seen);
    }
}

TEST(PhysicsQuery, OnlyEnabledCollidersOfActiveObjectsTakePart) {
    PhysicsScene scene;
    GameObject* crate = scene.Box("crate", {0.f, 0.f, 5.f}, Vector3(1.f));
    auto* box = crate->GetComponent<BoxCollider>();
    const Vector3 origin{0.f, 0.f, 0.f}, ahead{0.f, 0.f, 1.f};
    // Three ways out of the queries are tried: disabling the collider, deactivating its object and
    // destroying the component. The first two are undone and the box must be found again, which
    // also proves that the misses had no other cause.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(origin, ahead));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(origin, ahead));
    crate->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(origin, ahead));
    crate->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(origin, ahead));
    Object::DestroyImmediate(box);
    EXPECT_FALSE(Physics::Raycast(origin, ahead));
}

TEST(PhysicsQuery, LayerMasksAndTriggerSettingsChooseWhatIsSeen) {
    PhysicsScene scene;
    LayerMask::SetLayerName(8, "Obstacle");
    // The four boxes stand in a row and are created from near to far. Distance order and creation
    // order are therefore the same, which lets one expected list serve both the ray and the
    // overlap below.
    scene.Box("plain", {0.f, 0.f, 5.f}, Vector3(1.f));
    scene.Box("hidden", {0.f, 0.f, 10.f}, Vector3(1.f))
        ->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    scene.Box("obstacle", {0.f, 0.f, 15.f}, Vector3(1.f))->SetLayer(8);
    scene.Box("zone", {0.f, 0.f, 20.f}, Vector3(1.f), {}, true);
    const Vector3 origin{0.f, 0.f, 0.f}, ahead{0.f, 0.f, 1.f};
    const float far = Mathf::Infinity;
    using Q = QueryTriggerInteraction;
    struct Case {
        int mask;
        Q triggers;
        bool global;
        std::vector<std::string> seen;
    };
    // The mask and the trigger setting must both let a collider through. UseGlobal follows the
    // scene-wide switch, so zone vanishes when that is off; Ignore and Collide overrule it, as the
    // fourth case shows with the switch on and the last with it off.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, Q::UseGlobal, true, {"plain", "obstacle", "zone"}},
        {Physics::AllLayers, Q::UseGlobal, true, {"plain", "hidden", "obstacle", "zone"}},
        {LayerMask::GetMask("Obstacle"), Q::UseGlobal, true, {"obstacle"}},
        {LayerMask::GetMask("Default", "Obstacle"), Q::Ignore, true, {"plain", "obstacle"}},
        {Physics::DefaultRaycastLayers, Q::UseGlobal, false, {"plain", "obstacle"}},
        {Physics::DefaultRaycastLayers, Q::Collide, false, {"plain", "obstacle", "zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mask << " " << int(c.triggers) << " " << c.global);
        Physics::SetQueriesHitTriggers(c.global);
        EXPECT_EQ(Names(Physics::RaycastAll(origin, ahead, far, c.mask, c.triggers)), c.seen);
        // The box spans z = 12.5 - 8 = 4.5 to 20.5, which takes in the whole row from plain's
        // front face to zone's back face.
        EXPECT_EQ(Names(Physics::OverlapBox({0.f, 0.f, 12.5f}, {1.f, 1.f, 8.f}, Identity, c.mask,
                                            c.triggers)),
                  c.seen);
    }
    // The last case switched the setting off, and reading it back must agree.
    EXPECT_FALSE(Physics::queriesHitTriggers());
}

TEST(PhysicsQuery, SphereCastsSweepAndTreatStartingOverlapsAsTheEngineDoes) {
    PhysicsScene scene;
    // The sphere starts at z = -0.2 with radius 0.5 and so reaches 0.3, into this box, which
    // begins at 0. The single cast passes over such a starting overlap and reports the box ahead,
    // while SphereCastAll lists it.
    scene.Box("touching", {0.f, 0.f, 0.5f}, Vector3(1.f));
    scene.Box("ahead", {0.f, 0.f, 5.f}, Vector3(1.f));
    scene.Box("edge", {0.9f, 0.f, 10.f}, Vector3(1.f));  // only the sphere's side reaches it
    const Vector3 origin{0.f, 0.f, -0.2f}, ahead{0.f, 0.f, 1.f};
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(origin, 0.5f, ahead, hit));
    EXPECT_EQ(hit.gameObject()->name(), "ahead");
    // The distance is how far the sphere's center travels: from -0.2 to 4.0, where its front
    // touches the face at 4.5, which makes 4.2. The hit point is on the face, not at the center.
    EXPECT_NEAR(hit.distance, 4.5f - 0.5f + 0.2f, 1e-4f);
    ExpectNear(hit.point, {0.f, 0.f, 4.5f});
    ExpectNear(hit.normal, {0.f, 0.f, -1.f});

    const std::vector<RaycastHit> all = Physics::SphereCastAll(origin, 0.5f, ahead, 20.f);
    ASSERT_EQ(Names(all), (std::vector<std::string>{"touching", "ahead", "edge"}));
    // A starting overlap has no real contact to report, so it carries fixed values: distance 0,
    // point at the origin and a normal against the cast direction. Code that reads the point must
    // check the distance first.
    EXPECT_EQ(all[0].distance, 0.f);
    ExpectNear(all[0].point, Vector3(0.f));
    ExpectNear(all[0].normal, -ahead);
    // The sphere's rim meets the edge box on its upright front edge.
    EXPECT_NEAR(all[2].distance, 9.4f, 1e-4f);
    // The edge box begins at x = 0.4, inside the radius of 0.5. The rim meets it where the center
    // is still sqrt(0.25 - 0.16) = 0.3 short of z = 9.5, so at 9.2, and 9.2 + 0.2 gives the
    // distance of 9.4. The normal points from the edge back to that center.
    ExpectNear(all[2].point, {0.4f, 0.f, 9.5f});
    ExpectNear(all[2].normal, Normalized({-0.4f, 0.f, -0.3f}));
    // The box ahead needs 4.2 and the limit is 3. The overlapped box does not count here either.
    EXPECT_FALSE(Physics::SphereCast(origin, 0.5f, ahead, hit, 3.f));
}

TEST(PhysicsQuery, OverlapsListCollidersInCreationOrder) {
    PhysicsScene scene;
    // Names and distances both disagree with the order of creation: b comes before a, and ball,
    // right at the center, is third. The list below can therefore come out right by creation order
    // alone.
    scene.Box("b", {0.f, 0.f, 2.f}, Vector3(1.f));
    scene.Box("a", {0.f, 0.f, -2.f}, Vector3(1.f));
    scene.Box("outside", {0.f, 5.f, 0.f}, Vector3(1.f));
    GameObject* ball = scene.Create("ball");
    ball->AddComponent<SphereCollider>();
    // A trigger, and part of the results all the same, since overlaps take triggers unless told
    // otherwise.
    scene.Box("c", {1.f, 0.f, 0.f}, Vector3(0.5f), {}, true);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0.f), 2.f)),
              (std::vector<std::string>{"b", "a", "ball", "c"}));
    // The long box reaches 1.6 along z, past the faces of b and a at 1.5, but 0.2 along x, short
    // of c, which begins at 0.75.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3(0.f), {0.2f, 0.2f, 1.6f})),
              (std::vector<std::string>{"b", "a", "ball"}));
    // Turned a quarter round, the same long box lies across x and meets only what is beside.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3(0.f), {0.2f, 0.2f, 1.6f}, Euler(0.f, 90.f, 0.f))),
              (std::vector<std::string>{"ball", "c"}));
    // The box outside has its underside at y = 4.5. Each pair of checks stops just past it and
    // just short of it: 4.6 and 4.4 for the sphere, 4.51 and 4.49 for the box.
    EXPECT_TRUE(Physics::CheckSphere({0.f, 4.1f, 0.f}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({0.f, 4.1f, 0.f}, 0.3f));
    EXPECT_TRUE(Physics::CheckBox({0.f, 4.f, 0.f}, {0.5f, 0.51f, 0.5f}));
    EXPECT_FALSE(Physics::CheckBox({0.f, 4.f, 0.f}, {0.5f, 0.49f, 0.5f}));
}

TEST(PhysicsQuery, QueriesFarDownALongTrackFindTheRightPiece) {
    PhysicsScene scene;
    for (int i = 0; i < 2000; ++i)
        scene.Box("piece" + std::to_string(i), {0.f, -0.5f, float(i) + 0.5f}, {10.f, 1.f, 1.f});
    scene.Box("road", {0.f, -2.f, 1000.f}, {10.f, 1.f, 2000.f});  // one shape as long as the track
    RaycastHit hit;
    // Piece i covers z from i to i + 1, so 1500.3 belongs to piece 1500. The road lies under all
    // pieces with its top at y = -1.5, one metre below their undersides at -1 and less, and so
    // comes second on any ray from above.
    ASSERT_TRUE(Physics::Raycast({0.f, 5.f, 1500.3f}, {0.f, -1.f, 0.f}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "piece1500");
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 5.f, 1999.5f}, {0.f, -1.f, 0.f})),
              (std::vector<std::string>{"piece1999", "road"}));
    // The range 1199.6 to 1200.4 straddles the seam at 1200 and takes the piece on either side. It
    // goes down to y = -0.6, which leaves the road out.
    EXPECT_EQ(Names(Physics::OverlapBox({0.f, -0.5f, 1200.f}, {1.f, 0.1f, 0.4f})),
              (std::vector<std::string>{"piece1199", "piece1200"}));
}

// Shapes are filed by stretches of z four metres long. However a range meets those edges, on
// either side of zero, it finds each shape it reaches once, and one cast leaves nothing behind
// for the next.
TEST(PhysicsQuery, RangesAlongTheTrackFindEachShapeTheyReachOnce) {
    PhysicsScene scene;
    struct Slab {
        const char* name;
        float z;
    };
    // Half a metre long each, their ends on and beside the edges at -8, -4, 0 and 4.
    for (const Slab& slab :
         {Slab{"a", -8.f}, Slab{"b", -4.25f}, Slab{"c", -3.75f}, Slab{"d", -0.25f},
          Slab{"e", 0.25f}, Slab{"f", 3.75f}, Slab{"g", 4.25f}, Slab{"h", 1000.25f}})
        scene.Box(slab.name, {0.f, 0.f, slab.z}, {1.f, 1.f, 0.5f});
    scene.Box("road", {0.f, -2.f, 0.f}, {10.f, 1.f, 4000.f});  // filed apart: longer than many
    struct Case {
        float from;
        float to;
        std::vector<std::string> found;
    };
    // Touching counts, so ranges that end exactly on a slab's face include it: -7.75 is the end of
    // a and -4.5 the start of b. The first two ranges have no length at all and lie on the plane
    // shared by two slabs, finding both. In -3.4 to -0.6 the range fits into the gap between c and
    // d.
    const Case cases[] = {
        {-4.f, -4.f, {"b", "c"}},    {0.f, 0.f, {"d", "e"}},
        {-7.75f, -4.5f, {"a", "b"}}, {-8.3f, 4.6f, {"a", "b", "c", "d", "e", "f", "g"}},
        {-3.4f, -0.6f, {}},          {0.6f, 3.4f, {}},
        {4.5f, 999.f, {"g"}},        {999.5f, 1000.f, {"h"}},
        {1500.f, 1501.f, {}},        {-1501.f, -1500.f, {}},  // past every stretch filed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        const Vector3 center{0.f, 0.f, (c.from + c.to) * 0.5f};
        // Half a metre up and down keeps the box away from the road, whose top is at y = -1.5; the
        // taller box below goes down to -3 and meets it.
        EXPECT_EQ(Names(Physics::OverlapBox(center, {0.5f, 0.5f, (c.to - c.from) * 0.5f})),
                  c.found);
        // The road runs from z = -2000 to 2000, so it is found even in the ranges where no slab
        // is, and once however many stretches the range crosses.
        EXPECT_EQ(Names(Physics::OverlapBox(center, {0.5f, 3.f, (c.to - c.from) * 0.5f})).size(),
                  c.found.size() + 1);  // the road as well
    }
    const Vector3 down{0.f, -1.f, 0.f};
    // This ray falls exactly along the face that b and c share and hits both, each once, before it
    // reaches the road.
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 5.f, -4.f}, down)),
              (std::vector<std::string>{"b", "c", "road"}));
    // At y = 0 the ray runs over the road and through every slab in turn, also across the long
    // empty way from g to h.
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, -20.f}, {0.f, 0.f, 1.f})),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
    // Walking the stretches towards smaller z must give the reverse order, again sorted by
    // distance from the start.
    EXPECT_EQ(Names(Physics::SphereCastAll({0.f, 0.f, 1010.f}, 0.1f, {0.f, 0.f, -1.f})),
              (std::vector<std::string>{"h", "g", "f", "e", "d", "c", "b", "a"}));
    // Starts above everything and points up: being over the road in x and z is not enough.
    EXPECT_TRUE(Physics::RaycastAll({0.f, 5.f, -2.f}, {0.f, 1.f, 0.f}).empty());
    // Moved far along, a slab leaves every stretch it lay in.
    GameObject::Find("c")->transform()->SetPosition({0.f, 0.f, 1000.25f});
    // A range without length at c's old face, where b and c were found before; b remains.
    EXPECT_EQ(Names(Physics::OverlapBox({0.f, 0.f, -4.f}, {0.5f, 0.5f, 0.f})),
              std::vector<std::string>{"b"});
    // Both slabs now cover the same space. The order is that of creation, so moving c has not put
    // it behind h.
    EXPECT_EQ(Names(Physics::OverlapBox({0.f, 0.f, 1000.25f}, {0.5f, 0.5f, 0.f})),
              (std::vector<std::string>{"c", "h"}));
}

// A collider that gains or loses a body is filed anew, and queries keep finding it.
TEST(PhysicsQuery, AColliderStaysInSightWhileABodyComesAndGoes) {
    PhysicsScene scene;
    GameObject* ball = scene.Create("ball");
    ball->transform()->SetPosition({0.f, 0.f, 40.f});
    ball->AddComponent<SphereCollider>();
    // Asks at z = 40 each time, so one ray tells whether the ball is still found at each stage
    // below.
    const auto seen = [] { return Names(Physics::RaycastAll({0.f, 5.f, 40.f}, {0.f, -1.f, 0.f})); };
    EXPECT_EQ(seen(), std::vector<std::string>{"ball"});
    Rigidbody* body = ball->AddComponent<Rigidbody>();
    EXPECT_EQ(seen(), std::vector<std::string>{"ball"});
    // Moved while it has a body, by so little that the ray at z = 40 still passes through the
    // ball, 0.2 m off its middle.
    ball->transform()->SetPosition({0.f, 0.f, 40.2f});
    EXPECT_EQ(seen(), std::vector<std::string>{"ball"});
    // Destroy is followed by a step before the next look, unlike the DestroyImmediate calls above.
    // The ball keeps its collider and must be found without the body.
    Object::Destroy(body);
    scene.StepPhysics();
    EXPECT_EQ(seen(), std::vector<std::string>{"ball"});
    // An overlap is asked as well as a ray, so both kinds of query are checked after the body is
    // gone.
    EXPECT_EQ(Names(Physics::OverlapSphere({0.f, 0.f, 40.f}, 1.f)),
              std::vector<std::string>{"ball"});
}

// No scene is built here on purpose. Queries must answer with a miss or an empty list instead of
// failing, and the trigger setting reads true, although an earlier test switched it off in its own
// engine.
TEST(PhysicsQuery, WithoutAnEngineQueriesFindNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f), {0.f, 0.f, 1.f}, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.f), 1.f).empty());
    EXPECT_TRUE(Physics::queriesHitTriggers());
}

}  // namespace
}  // namespace platform::testing
