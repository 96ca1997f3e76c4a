/*
 * Expands composite format strings in one pass. Compose copies literal text and, at each opening
 * brace, lets an ItemReader parse the item, then has the chosen FormatArg write itself and Align
 * pad the result. Any fault makes Compose return nullopt and drop the partial output, and
 * FormatList alone turns that into a log entry and the raw format text.
 */
#include "platform/text/TextFormat.h"

#include <optional>

#include "platform/log/Log.h"
#include "platform/text/NumberFormat.h"

namespace platform {
namespace {

// Bounds of index and alignment, as the engine's runtime has them.
constexpr int kMaxNumber = 1000000;

// The defaults stand for parts left out: alignment 0 adds no padding and an empty format gives
// numbers their general form.
struct Item {
    int index = 0;
    int alignment = 0;
    std::string format;
};

// Reads a format item's fields after its opening brace, up to and including the closing one.
class ItemReader {
  public:
    ItemReader(std::string_view text, size_t pos) : text_(text), pos_(pos) {}

    size_t Position() const { return pos_; }

    // The parts are read in fixed order, so "{0,-5:F1}" gives index 0, alignment -5 and format F1.
    // Spaces may follow the index but not precede it, since Number needs a digit at once.
    std::optional<Item> Read() {
        Item item;
        auto index = Number();
        if (!index) return std::nullopt;
        item.index = *index;
        SkipSpaces();
        if (Peek() == ',' && !Alignment(item.alignment)) return std::nullopt;
        if (Peek() == ':') {
            ++pos_;
            if (!FormatString(item.format)) return std::nullopt;
        }
        if (Peek() != '}') return std::nullopt;
        ++pos_;
        return item;
    }

  private:
    // ", [-]width", spaces allowed around the width.
    bool Alignment(int& alignment) {
        ++pos_;
        SkipSpaces();
        bool left = Peek() == '-';
        if (left) ++pos_;
        auto width = Number();
        if (!width) return false;
        alignment = left ? -*width : *width;
        SkipSpaces();
        return true;
    }

    // Past the end this gives a character that none of the comparisons accept, so the reading
    // loops stop there without bounds checks of their own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void SkipSpaces() {
        while (Peek() == ' ') ++pos_;
    }

    std::optional<int> Number() {
        if (Peek() < '0' || Peek() > '9') return std::nullopt;
        int value = 0;
        for (; Peek() >= '0' && Peek() <= '9'; ++pos_) {
            value = value * 10 + (Peek() - '0');
            // Checked after each digit, which keeps value small enough for the next multiplication
            // to fit an int.
            if (value >= kMaxNumber) return std::nullopt;
        }
        return value;
    }

    // Up to the closing brace; doubled braces inside stand for one.
    bool FormatString(std::string& format) {
        // Stops on the closing brace and leaves it for Read to consume. Braces pair up from the
        // left: in "{0:0}}}" the first two closing braces add one to the format and the third ends
        // the item.
        for (; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            bool doubled = pos_ + 1 < text_.size() && text_[pos_ + 1] == c;
            if (c == '}' && !doubled) return true;
            if (c == '{' && !doubled) return false;
            if (c == '{' || c == '}') ++pos_;
            format += c;
        }
        return false;
    }

    std::string_view text_;
    size_t pos_;
};

// The width is a minimum measured in bytes, and longer text is never cut: "abc" at 5 gets two
// spaces in front, at -5 two behind.
void Align(std::string& out, const std::string& text, int alignment) {
    auto width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    std::string padding(width > text.size() ? width - text.size() : 0, ' ');
    out += alignment < 0 ? text + padding : padding + text;
}

std::optional<std::string> Compose(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        // Doubled braces are tested before items, so "{{0}}" comes out as the literal text {0}.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') return std::nullopt;
        if (c != '{') {
            out += c;
            continue;
        }
        ItemReader reader(format, i + 1);
        auto item = reader.Read();
        // The index cannot be negative because Number accepts no sign, so the upper bound is
        // enough.
        if (!item || item->index >= static_cast<int>(args.size())) return std::nullopt;
        Align(out, args[static_cast<size_t>(item->index)].ToText(item->format), item->alignment);
        // The loop adds one itself. In "{0}!" the reader ends at 3, i becomes 2 and the next round
        // starts at the exclamation mark.
        i = reader.Position() - 1;
    }
    return out;
}

}  // namespace

std::string FormatArg::ToText(std::string_view format) const {
    // One overload per alternative of value_; a type added to the variant needs its own here.
    struct Visitor {
        std::string_view format;
        std::string operator()(int v) const { return NumberFormat::Format(v, format); }
        std::string operator()(std::int64_t v) const { return NumberFormat::Format(v, format); }
        std::string operator()(float v) const { return NumberFormat::Format(v, format); }
        std::string operator()(double v) const { return NumberFormat::Format(v, format); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{format}, value_);
}

std::string TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    if (auto text = Compose(format, args)) return *text;
    Log::Error("[TextFormat] bad format or missing argument: \"" + std::string(format) + "\"");
    return std::string(format);
}

}  // namespace platform
