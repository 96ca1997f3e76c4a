/*
 * Checks how a log of moved transforms is filled and emptied. Each test points transforms at a log
 * with ReportMovesTo, moves them with SetPosition and drains the log to see which ones were filed.
 * Draining empties the log, so each comparison also resets it for the step that follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/MoveLog.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

std::vector<Transform*> Drained(MoveLog& log) {
    std::vector<Transform*> seen;
    log.Drain([&](Transform& t) { seen.push_back(&t); });
    std::sort(seen.begin(), seen.end());
    return seen;
}

// Puts an expected list in the same address order that Drained gives, since creation order says
// nothing about addresses.
std::vector<Transform*> Sorted(std::vector<Transform*> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(MoveLog, FilesEachMovedTransformOnceAndStartsEmptyAfterEveryDrain) {
    MoveLog log;
    TestWorld world;
    Transform* a = world.Create("a")->transform();
    Transform* b = world.Create("b")->transform();
    Transform* still = world.Create("still")->transform();
    for (Transform* t : {a, b, still}) t->ReportMovesTo(log);

    a->SetPosition({1.f, 0.f, 0.f});
    // A second move before the drain must not give the transform a second entry.
    a->SetPosition({2.f, 0.f, 0.f});
    b->SetPosition({0.f, 1.f, 0.f});
    EXPECT_EQ(Drained(log), Sorted({a, b}));
    EXPECT_TRUE(Drained(log).empty());

    // Later drains reuse the log's storage: only the new moves are seen, each once.
    b->SetPosition({0.f, 2.f, 0.f});
    b->SetPosition({0.f, 3.f, 0.f});
    EXPECT_EQ(Drained(log), (std::vector<Transform*>{b}));
}

TEST(MoveLog, MoveDuringTheVisitIsFiledForTheNextDrain) {
    MoveLog log;
    TestWorld world;
    Transform* a = world.Create("a")->transform();
    Transform* b = world.Create("b")->transform();
    a->ReportMovesTo(log);
    b->ReportMovesTo(log);
    a->SetPosition({1.f, 0.f, 0.f});

    std::vector<Transform*> seen;
    log.Drain([&](Transform& t) {
        seen.push_back(&t);
        // Moves the transform being visited and one that was not filed. Neither may join the
        // running visit, so seen holds one entry and the next drain holds two.
        t.SetPosition({5.f, 0.f, 0.f});
        b->SetPosition({0.f, 5.f, 0.f});
    });
    EXPECT_EQ(seen, (std::vector<Transform*>{a}));
    EXPECT_EQ(Drained(log), Sorted({a, b}));
}

TEST(MoveLog, TransformDestroyedWhileFiledIsNotVisited) {
    MoveLog log;
    TestWorld world;
    GameObject* gone = world.Create("gone");
    Transform* kept = world.Create("kept")->transform();
    gone->transform()->ReportMovesTo(log);
    kept->ReportMovesTo(log);
    gone->transform()->SetPosition({1.f, 0.f, 0.f});
    kept->SetPosition({1.f, 0.f, 0.f});

    Object::DestroyImmediate(gone);
    EXPECT_EQ(Drained(log), (std::vector<Transform*>{kept}));
}

}  // namespace
}  // namespace platform::testing
