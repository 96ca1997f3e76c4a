/*
 * Reads timed events from text into a list sorted by time, checking each line as it goes. Load
 * reads the file up to a size limit and hands the text to Parse, which splits a line into words,
 * looks up the event's name and has ReadArguments fill in the rest. ReadPoint and ReadArguments
 * return a reason, empty on success; Parse puts the line number before it and Load the file name.
 * One bad line discards the whole script.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/text/NumberFormat.h"

namespace vorta_app {
namespace {

using Kind = ScriptEvent::Kind;

const std::map<std::string, Kind>& Vocabulary() {
    static const std::map<std::string, Kind> words = {{"swipe_left", Kind::SwipeLeft},
                                                      {"swipe_right", Kind::SwipeRight},
                                                      {"swipe_up", Kind::SwipeUp},
                                                      {"swipe_down", Kind::SwipeDown},
                                                      {"tap", Kind::Tap},
                                                      {"double_tap", Kind::DoubleTap},
                                                      {"key", Kind::Key},
                                                      {"click", Kind::Click},
                                                      {"back", Kind::Back},
                                                      {"drag", Kind::Drag},
                                                      {"close", Kind::Close}};
    return words;
}

// Splits at whitespace of any kind, so indentation and the carriage return of a CRLF line drop
// out, and a blank line gives no words.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string ReadPoint(const std::string& xText, const std::string& yText, float& x, float& y) {
    auto readX = platform::NumberFormat::TryParseFloat(xText);
    auto readY = platform::NumberFormat::TryParseFloat(yText);
    // Both numbers are checked before either is stored, so a bad point leaves x and y as they
    // were.
    if (!readX || !readY || !std::isfinite(*readX) || !std::isfinite(*readY))
        return "X and Y must be finite numbers";
    x = *readX;
    y = *readY;
    return {};
}

// Checks the arguments an event takes and stores them; empty on success, else the reason.
std::string ReadArguments(const std::vector<std::string>& words, ScriptEvent& event) {
    // Needs at least two words, which Parse has made sure of; with fewer, this unsigned
    // subtraction would wrap. "5 drag 1 2 3 4" has six words, so args is 4.
    const size_t args = words.size() - 2;
    switch (event.kind) {
        case Kind::Tap:
        case Kind::DoubleTap:
            if (args != 2) return words[1] + " takes X and Y in pixels";
            return ReadPoint(words[2], words[3], event.x, event.y);
        case Kind::Drag:
            if (args != 4) return "drag takes X Y TO_X TO_Y in pixels";
            if (auto why = ReadPoint(words[2], words[3], event.x, event.y); !why.empty())
                return why;
            return ReadPoint(words[4], words[5], event.toX, event.toY);
        case Kind::Key:
        case Kind::Click:
            // A name is a single word: "5 click Play Now" counts two arguments and is refused.
            if (args != 1) return words[1] + " takes one name";
            event.name = words[2];
            return {};
        default:
            return args == 0 ? std::string() : words[1] + " takes no arguments";
    }
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        auto words = Words(line);
        // Only the first word can open a comment. An indented '#' line is skipped, but in "3 tap
        // 10 20 # go" the last two words count as arguments and the line fails.
        if (words.empty() || words[0].front() == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        auto seconds = platform::NumberFormat::TryParseDouble(words[0]);
        // A NaN would sort anywhere and hold back every later event.
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0)
            return fail("expected a time in seconds, got \"" + words[0] + "\"");
        if (words.size() < 2) return fail("missing event after the time");
        auto kind = Vocabulary().find(words[1]);
        if (kind == Vocabulary().end()) return fail("unknown event \"" + words[1] + "\"");
        // The line number travels with the event so that a click failing during play can still
        // point to its place in the script.
        ScriptEvent event{.seconds = *seconds, .kind = kind->second, .line = number};
        if (auto why = ReadArguments(words, event); !why.empty()) return fail(why);
        script.events_.push_back(std::move(event));
    }
    // GameRun walks the list with one index and stops at the first event not yet due, so it needs
    // time order. The stable sort keeps events of equal time in the order they were written.
    std::stable_sort(
        script.events_.begin(), script.events_.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.seconds < b.seconds; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read input script " + file;
        return std::nullopt;
    }
    // Read in chunks up to the bound, so an endless file (a device, a pipe) ends the reading.
    std::string text;
    std::array<char, 1 << 16> chunk;
    // The last read usually falls short and puts the stream in a failed state, yet gcount still
    // holds what it got: 70000 bytes arrive as 65536 and then 4464. A read of nothing ends the
    // loop.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        // Tested before appending, so the text never exceeds the limit; a file of exactly
        // kMaxBytes is accepted.
        if (text.size() + size_t(in.gcount()) > kMaxBytes) {
            error = file + ": longer than " + std::to_string(kMaxBytes) +
                    " bytes, the most an input script may hold";
            return std::nullopt;
        }
        text.append(chunk.data(), size_t(in.gcount()));
    }
    auto script = Parse(text, error);
    if (!script) error = file + ": " + error;
    return script;
}

}  // namespace vorta_app
