#include "platform/text/CustomNumberFormat.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {

// Where a quoted literal starting at `open` ends (its closing quote, or the end).
size_t ClosingQuote(std::string_view format, size_t open) {
    size_t close = format.find(format[open], open + 1);
    return close == std::string_view::npos ? format.size() : close;
}

// What the placeholders of a format ask for, counted before anything is written.
struct Layout {
    int placeholders = 0;
    int pointAt = -1;  // placeholders before the decimal point
    int firstZero = INT_MAX;
    int afterLastZero = 0;
    int scaleShift = 0;  // powers of ten: +2 per '%', -3 per scaling comma
    bool grouped = false;

    int IntegerPlaces() const { return pointAt; }
    int FractionPlaces() const { return placeholders - pointAt; }
    int MinIntegerDigits() const { return firstZero < pointAt ? pointAt - firstZero : 0; }
    int MinFractionDigits() const { return std::max(afterLastZero - pointAt, 0); }
};

Layout Measure(std::string_view format) {
    Layout layout;
    int commaAt = -1;
    int commaRun = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        switch (format[i]) {
            case '0':
                layout.firstZero = std::min(layout.firstZero, layout.placeholders);
                layout.afterLastZero = ++layout.placeholders;
                break;
            case '#':
                ++layout.placeholders;
                break;
            case '.':
                if (layout.pointAt < 0) layout.pointAt = layout.placeholders;
                break;
            case ',':
                if (layout.placeholders == 0 || layout.pointAt >= 0) break;
                if (commaAt == layout.placeholders) {
                    ++commaRun;
                    break;
                }
                // An earlier comma followed by more digits was a group separator.
                if (commaAt >= 0) layout.grouped = true;
                commaAt = layout.placeholders;
                commaRun = 1;
                break;
            case '%':
                layout.scaleShift += 2;
                break;
            case '\'':
            case '"':
                i = ClosingQuote(format, i);
                break;
            case '\\':
                ++i;
                break;
        }
    }
    if (layout.pointAt < 0) layout.pointAt = layout.placeholders;
    // Commas right before the point scale the number; elsewhere they ask for grouping.
    if (commaAt == layout.pointAt)
        layout.scaleShift -= 3 * commaRun;
    else if (commaAt >= 0)
        layout.grouped = true;
    return layout;
}

// Walks the placeholders left to right, handing out the number's digits.
class DigitWriter {
  public:
    DigitWriter(const DecimalNumber& number, const Layout& layout, std::string& out)
        : number_(number),
          layout_(layout),
          out_(out),
          position_(std::max(number.scale, layout.IntegerPlaces())),
          surplus_(number.scale - layout.IntegerPlaces()) {}

    // Integer digits beyond the placeholders all go where the first placeholder stands.
    void FlushSurplus() {
        for (; surplus_ > 0; --surplus_) Put(NextDigit());
    }

    void Placeholder() {
        if (surplus_ < 0) {
            ++surplus_;
            if (position_ <= layout_.MinIntegerDigits())
                Put('0');
            else
                --position_;
            return;
        }
        if (HasDigits())
            Put(NextDigit());
        else if (position_ > -layout_.MinFractionDigits())
            Put('0');
        else
            --position_;
    }

    void Point() {
        if (position_ != 0 || pointWritten_) return;
        if (layout_.MinFractionDigits() > 0 || (layout_.FractionPlaces() > 0 && HasDigits())) {
            out_ += '.';
            pointWritten_ = true;
        }
    }

  private:
    bool HasDigits() const { return next_ < static_cast<int>(number_.digits.size()); }
    char NextDigit() { return HasDigits() ? number_.digits[next_++] : '0'; }

    void Put(char digit) {
        out_ += digit;
        if (layout_.grouped && position_ > 1 && (position_ - 1) % 3 == 0) out_ += ',';
        --position_;
    }

    const DecimalNumber& number_;
    const Layout& layout_;
    std::string& out_;
    int position_;  // integer places left of the next placeholder; <= 0 in the fraction
    int surplus_;   // > 0: integer digits without a placeholder; < 0: placeholders without one
    int next_ = 0;
    bool pointWritten_ = false;
};

}  // namespace

std::string CustomNumberFormat::Apply(DecimalNumber number, std::string_view format) {
    Layout layout = Measure(format);
    if (!number.IsZero()) {
        number.scale += layout.scaleShift;
        number.RoundTo(number.scale + layout.FractionPlaces());
    }
    std::string out = number.negative ? "-" : "";
    DigitWriter writer(number, layout, out);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '0' || c == '#' || c == '.') writer.FlushSurplus();
        switch (c) {
            case '0':
            case '#':
                writer.Placeholder();
                break;
            case '.':
                writer.Point();
                break;
            case ',':
                break;
            case '\'':
            case '"': {
                size_t close = ClosingQuote(format, i);
                out.append(format.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case '\\':
                if (++i < format.size()) out += format[i];
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace platform
