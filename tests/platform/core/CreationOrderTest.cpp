/*
 * Checks that a container of pointers filed under ids visits them in rising id order, however they
 * were added and removed, and that a visit can be cut short. A table of step lists drives the
 * first test through a helper that replays the steps on a fresh container and returns the ids
 * seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CreationOrder.h"

namespace platform {
namespace {

struct Item {
    int id;
};

// Ids filed in, in the order listed: positive adds, negative removes.
std::vector<int> Visit(const std::vector<int>& steps, std::vector<Item>& items) {
    // An added id is also an index into items, so it must be below the vector's size. A removed id
    // is not looked up there, which lets a case remove 7 without ever filing it.
    CreationOrder<Item> order;
    for (int step : steps) {
        if (step > 0)
            order.Add(step, &items[size_t(step)]);
        else
            order.Remove(-step);
    }
    std::vector<int> seen;
    order.ForEach([&](Item* item) {
        // Returning true asks for the next item.
        seen.push_back(item->id);
        return true;
    });
    return seen;
}

TEST(CreationOrder, KeepsIdOrderWhateverComesAndGoes) {
    struct Case {
        const char* what;
        std::vector<int> steps;
        std::vector<int> seen;
    };
    const Case cases[] = {
        {"appended", {1, 2, 3}, {1, 2, 3}},
        {"an older one filed late goes in its place", {1, 3, 5, 2, 4}, {1, 2, 3, 4, 5}},
        {"filed twice once", {1, 2, 2, 1}, {1, 2}},
        {"the newest leaves", {1, 2, 3, -3}, {1, 2}},
        {"one in the middle leaves", {1, 2, 3, 4, -2}, {1, 3, 4}},
        {"most leave, the rest keep their order", {1, 2, 3, 4, 5, 6, -1, -3, -4, -6}, {2, 5}},
        {"removing one not filed does nothing", {1, 3, -2, -7, -3, -3}, {1}},
        {"one back after leaving takes its place again", {1, 2, 3, 4, -2, 2}, {1, 2, 3, 4}},
        {"newer ones after the end left", {1, 2, -2, 3, -1, 4}, {3, 4}},
        {"all leave", {2, 1, -1, -2}, {}},
    };
    std::vector<Item> items;
    // Ids run from 0 to 9, so each item sits at the index equal to its id.
    for (int id = 0; id < 10; ++id) items.push_back({id});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Visit(c.steps, items), c.seen);
    }
}

TEST(CreationOrder, AVisitStopsWhenAsked) {
    std::vector<Item> items{{0}, {1}, {2}, {3}};
    CreationOrder<Item> order;
    // Filed under id + 1, so Remove(2) below takes out the item whose id is 1.
    for (Item& item : items) order.Add(item.id + 1, &item);
    order.Remove(2);
    std::vector<int> seen;
    order.ForEach([&](Item* item) {
        seen.push_back(item->id);
        // False after the second item, so item 3 is not reached.
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace platform
