/*
 * Stores what a label shows and how it is set out; the setters only assign, without checking the
 * size or the anchor.
 */
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"

namespace platform {

struct UiFields;

// The values run row by row with three to a row, so dividing by 3 gives the row and the remainder
// the column: MiddleRight is 5, row 1 and column 2.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// A label: its text in a font and size, aligned in its rect, in the graphic's colour.
class Text : public Graphic {
    PLATFORM_TYPE(Text, Graphic)

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Font* font() const { return font_.Get(); }
    void SetFont(Font* font) { font_ = font; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

  private:
    // UiFields::Describe takes pointers to the private fields below, which needs this access.
    friend struct UiFields;

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace platform
