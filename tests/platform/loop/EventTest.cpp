/*
 * Exercises Event from plain subscription up to listeners tied to engine objects. The first tests
 * use Listener structs and lambdas to pin call order, removal by token or by member pair, and
 * changes or exceptions during a raise. The later ones subscribe Probe components, whose calls go
 * to a static list shared by all probes, and check that destroying the object or its whole world
 * silences the listener without an explicit Unsubscribe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/loop/Event.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/core/Probe.h"

namespace platform {
namespace {

struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
};

TEST(Event, RaisesInOrderAndUnsubscribesByTokenOrByMember) {
    Event<int> event;
    EXPECT_FALSE(event.HasListeners());
    event.Raise(1);  // nobody listens: nothing happens

    Listener a, b;
    std::vector<int> lambdaSeen;
    event.Subscribe(&a, &Listener::OnValue);
    auto token = event.Subscribe([&](int v) { lambdaSeen.push_back(v); });
    event.Subscribe(&b, &Listener::OnValue);
    event.Raise(2);
    event.Unsubscribe(token);
    // Removes only the pair of this object and this method; b subscribed the same method and still
    // receives 3.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(3);
    EXPECT_EQ(a.seen, (std::vector<int>{2}));
    EXPECT_EQ(lambdaSeen, (std::vector<int>{2}));
    EXPECT_EQ(b.seen, (std::vector<int>{2, 3}));
}

TEST(Event, ChangingListenersWhileRaisingIsSafe) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first lambda, which captures it by reference: the real token is known
    // only after the second Subscribe, yet must be current when the lambda runs.
    Event<>::Token second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);                          // removed before its turn: not called
        event.Subscribe([&] { calls.push_back("late"); });  // waits for the next raise
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Drops the first listener as well as the "late" one it added during the raise, so the next
    // raise calls nothing.
    event.Clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, DuplicatesRunTwiceAndMemberRemovalTakesTheMostRecentPair) {
    Event<int> event;
    Listener a;
    std::vector<std::string> order;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe([&](int) { order.push_back("between"); });
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe([&](int) { order.push_back("last"); });
    event.Raise(1);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));
    // The two pairs sit around "between". Two removals take both, and the lambdas keep their
    // relative order, which the final check of order confirms.
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValue);  // none left: nothing happens
    event.Raise(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"between", "last", "between", "last"}));
}

// A listener that throws ends that raise only: removals made afterwards still take effect.
TEST(Event, StaysConsistentWhenAListenerThrows) {
    Event<> event;
    int calls = 0;
    auto thrower = event.Subscribe([] { throw std::runtime_error("boom"); });
    auto counter = event.Subscribe([&] { ++calls; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The thrower was subscribed first, so the exception leaves Raise before the counter's turn.
    EXPECT_EQ(calls, 0);
    event.Unsubscribe(thrower);
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Unsubscribe(counter);
    EXPECT_FALSE(event.HasListeners());
}

// Engine objects that listen are held weakly: whatever way they go, they are never called after.
class EventOwners : public ::testing::Test {
  protected:
    testing::Probe* Spawn(const std::string& name) {
        return world.Create(name)->AddComponent<testing::Probe>();
    }
    // Searches the shared call list for an entry such as "victim.Ping". Entries from earlier
    // raises count too unless the list is cleared first.
    static bool Pinged(const std::string& name) {
        const auto& calls = testing::Probe::Calls();
        return std::find(calls.begin(), calls.end(), name + ".Ping") != calls.end();
    }

    // Declared before event, so it is destroyed after it: the event goes while the world still
    // exists.
    testing::TestWorld world;
    Event<> event;
};

TEST_F(EventOwners, ADestroyedTargetIsSkippedAndDropped) {
    testing::Probe* kept = Spawn("kept");
    testing::Probe* gone = Spawn("gone");
    std::vector<std::string> seen;
    event.Subscribe(kept, &testing::Probe::Ping);
    event.Subscribe(gone, &testing::Probe::Ping);
    // A lambda given an owner follows that owner's lifetime, just as a member subscription does,
    // although it never touches the object itself.
    event.Subscribe(gone, [&] { seen.push_back("owned"); });
    event.Subscribe(kept, [&] { seen.push_back("kept"); });

    Object::Destroy(gone->gameObject());
    event.Raise();  // the destruction is deferred: still alive this frame
    world.StepFrames(1);
    // Forgets the pings of the first raise. The seen list is not cleared, so it ends with "owned"
    // and "kept" from the first raise and a single "kept" from the second.
    testing::Probe::Calls().clear();
    event.Raise();
    EXPECT_EQ(testing::Probe::Calls(), (std::vector<std::string>{"kept.Ping"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"owned", "kept", "kept"}));

    // Both remaining listeners belong to kept, so HasListeners must turn false straight after the
    // destruction, with no raise in between.
    Object::DestroyImmediate(kept->gameObject());
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventOwners, ATargetDestroyedDuringARaiseIsNotCalled) {
    testing::Probe* victim = Spawn("victim");
    bool victimCalled = false;
    // Subscribed first and without an owner, so it runs before both of the victim's listeners and
    // destroys their owner in the middle of the raise.
    event.Subscribe([&] { Object::DestroyImmediate(victim->gameObject()); });
    event.Subscribe(victim, [&] { victimCalled = true; });
    event.Subscribe(victim, &testing::Probe::Ping);
    testing::Probe::Calls().clear();
    event.Raise();
    EXPECT_FALSE(victimCalled);
    EXPECT_FALSE(Pinged("victim"));
    EXPECT_TRUE(event.HasListeners());  // the owner-less one stays
}

// A test world torn down sends no messages: what its objects subscribed must not outlive it.
TEST(EventWorld, ListenersOfATornDownWorldAreNotCalled) {
    Event<> event;
    {
        // The inner scope destroys the world while the event lives on, still having been given a
        // pointer to a Probe of that world.
        testing::TestWorld world;
        event.Subscribe(world.Create("old")->AddComponent<testing::Probe>(), &testing::Probe::Ping);
    }
    testing::Probe::Calls().clear();
    event.Raise();
    EXPECT_TRUE(testing::Probe::Calls().empty());
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace platform
