#include <gtest/gtest.h>

#include "platform/loop/Event.h"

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
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(3);
    EXPECT_EQ(a.seen, (std::vector<int>{2}));
    EXPECT_EQ(lambdaSeen, (std::vector<int>{2}));
    EXPECT_EQ(b.seen, (std::vector<int>{2, 3}));
}

TEST(Event, ChangingListenersWhileRaisingIsSafe) {
    Event<> event;
    std::vector<std::string> calls;
    Event<>::Token second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);  // removed before its turn: not called
        event.Subscribe([&] { calls.push_back("late"); });  // waits for the next raise
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace platform
