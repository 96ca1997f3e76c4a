/*
 * Checks how the text of an input script becomes a list of timed events, and how bad text is
 * refused. Parsing yields either a script or an empty result with the reason in the error string,
 * so the tests look at the result before they touch its events. Loading from a file adds a bound
 * on size, and its errors start with the file's path in place of a line number.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/TempDataFolder.h"

namespace vorta_app {
namespace {

using Kind = ScriptEvent::Kind;

TEST(InputScript, EventsComeInTimeOrderAndThoseOfOneTimeInLineOrder) {
    std::string error;
    const auto script = InputScript::Parse(
        "# a note\n\n2 click Play\n0.5 tap 10.5 -20\n  2 key space\n0 double_tap 1e3 0\n1 back\n",
        error);
    ASSERT_TRUE(script) << error;
    std::vector<std::pair<double, int>> order;
    for (const ScriptEvent& event : script->events()) order.emplace_back(event.seconds, event.line);
    EXPECT_EQ(order,
              (std::vector<std::pair<double, int>>{{0, 6}, {0.5, 4}, {1, 7}, {2, 3}, {2, 5}}));
    // Index 1 is the place after sorting: the double tap at 0 s comes first although it was
    // written later.
    const ScriptEvent& tap = script->events()[1];
    EXPECT_EQ(tap.kind, Kind::Tap);
    EXPECT_FLOAT_EQ(tap.x, 10.5f);
    EXPECT_FLOAT_EQ(tap.y, -20.f);
    EXPECT_EQ(script->events()[3].name, "Play");
}

TEST(InputScript, ADragTakesBothEndsAndCloseNothing) {
    std::string error;
    const auto script = InputScript::Parse("1 drag 10 20.5 -30 40\n2 close\n", error);
    ASSERT_TRUE(script) << error;
    const ScriptEvent& drag = script->events()[0];
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ((std::array<float, 4>{drag.x, drag.y, drag.toX, drag.toY}),
              (std::array<float, 4>{10.f, 20.5f, -30.f, 40.f}));
    EXPECT_EQ(script->events()[1].kind, Kind::Close);
}

struct BadLine {
    const char* text;
    const char* error;
};

TEST(InputScript, ABadLineIsRefusedWithItsNumberAndWhy) {
    // Each text has one fault. 1e400 is written as a plain number but is too large for a double,
    // so it is refused like Infinity.
    const BadLine cases[] = {
        {"x swipe_left", "line 1: expected a time in seconds, got \"x\""},
        {"-1 swipe_left", "line 1: expected a time in seconds, got \"-1\""},
        // A NaN time would sort anywhere and hold back every later event.
        {"# note\nNaN swipe_left", "line 2: expected a time in seconds, got \"NaN\""},
        {"Infinity swipe_left", "line 1: expected a time in seconds, got \"Infinity\""},
        {"1e400 swipe_left", "line 1: expected a time in seconds, got \"1e400\""},
        {"1", "line 1: missing event after the time"},
        {"1 jump", "line 1: unknown event \"jump\""},
        {"1 tap 10", "line 1: tap takes X and Y in pixels"},
        {"1 tap 10 y", "line 1: X and Y must be finite numbers"},
        {"1 tap NaN 10", "line 1: X and Y must be finite numbers"},
        {"1 double_tap 10 Infinity", "line 1: X and Y must be finite numbers"},
        {"1 tap -Infinity 10", "line 1: X and Y must be finite numbers"},
        {"1 key", "line 1: key takes one name"},
        {"1 click A B", "line 1: click takes one name"},
        {"1 back now", "line 1: back takes no arguments"},
        {"1 drag 1 2 3", "line 1: drag takes X Y TO_X TO_Y in pixels"},
        {"1 drag 1 2 3 NaN", "line 1: X and Y must be finite numbers"},
        {"1 close now", "line 1: close takes no arguments"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScript, LoadReadsAScriptUpToTheBoundAndRefusesALongerOrEndlessOne) {
    platform::TempDataFolder folder;
    // The fixed text takes 9 bytes, 8 before the dashes and the last newline, so the file holds
    // exactly the size asked for. A size below 9 would wrap around in the unsigned subtraction.
    auto write = [&](const std::string& name, size_t bytes) {
        const auto path = folder.Path() / name;
        std::ofstream(path) << "0 back\n#" << std::string(bytes - 9, '-') << "\n";
        return path.string();
    };
    std::string error;
    const auto longest = InputScript::Load(write("longest.txt", InputScript::kMaxBytes), error);
    ASSERT_TRUE(longest) << error;
    EXPECT_EQ(longest->events().size(), 1u);

    const std::string longer = write("longer.txt", InputScript::kMaxBytes + 1);
    const std::string bound = "longer than 16777216 bytes, the most an input script may hold";
    // /dev/zero never ends, so this pass can finish only if loading stops reading at the bound.
    for (const std::string& file : {longer, std::string("/dev/zero")}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(InputScript::Load(file, error));
        EXPECT_EQ(error, file + ": " + bound);
    }
}

}  // namespace
}  // namespace vorta_app
