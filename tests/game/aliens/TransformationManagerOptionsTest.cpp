/*
 * Checks how an option value is turned into the visibility of the left, centre and right slots,
 * and how one options record takes over the flags of another.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/aliens/TransformationManagerOptions.h"

namespace Vorta {
namespace {

TEST(TransformationManagerOptions, EachValueShowsItsSlotsAndAnyOtherNone) {
    struct Case {
        int value;
        std::array<bool, 3> shown;
    };
    // Besides 0 to 7 the table holds 40 and -1, which the cast lets through unchecked. They must
    // hide every slot, just as 7 does.
    const Case cases[] = {{0, {true, true, true}},     {1, {true, false, false}},
                          {2, {false, true, false}},   {3, {false, false, true}},
                          {4, {true, true, false}},    {5, {false, true, true}},
                          {6, {true, false, true}},    {7, {false, false, false}},
                          {40, {false, false, false}}, {-1, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A fresh record for each row keeps the flags of one case from carrying over into the
        // next.
        TransformationManagerOptions options;
        options.SetOptions(static_cast<TransformationContainerOptions>(c.value));
        EXPECT_EQ((std::array<bool, 3>{options.ShowLeftOption, options.ShowCenterOption,
                                       options.ShowRightOption}),
                  c.shown);
    }
}

TEST(TransformationManagerOptions, CopiesAnotherRecordAndIgnoresAMissingOne) {
    TransformationManagerOptions source;
    source.SetOptions(TransformationContainerOptions::ShowFistAndLast);
    TransformationManagerOptions options;
    options.SetOptions(&source);
    EXPECT_TRUE(options.ShowLeftOption && !options.ShowCenterOption && options.ShowRightOption);
    // The mixed pattern of shown, hidden, shown is chosen so that a reset to all true or all false
    // would be noticed.
    options.SetOptions(nullptr);
    EXPECT_TRUE(options.ShowLeftOption && !options.ShowCenterOption && options.ShowRightOption);
}

}  // namespace
}  // namespace Vorta
