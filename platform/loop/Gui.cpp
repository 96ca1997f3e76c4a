/*
 * Appends each call to one process-wide list, in call order. The loop empties it just before the
 * OnGUI messages, so a finished pass stays readable until the next frame gets there.
 */
#include "platform/loop/Gui.h"

namespace platform {
namespace {

std::vector<Gui::Element>& Elements() {
    static std::vector<Gui::Element> elements;
    return elements;
}

}  // namespace

void Gui::Label(const Rect& rect, const std::string& text) {
    Elements().push_back({Element::Kind::Label, rect, text});
}

bool Gui::Button(const Rect& rect, const std::string& text) {
    Elements().push_back({Element::Kind::Button, rect, text});
    return false;
}

void Gui::Box(const Rect& rect, const std::string& text) {
    Elements().push_back({Element::Kind::Box, rect, text});
}

// A reference to the live list: copy it to compare two frames.
const std::vector<Gui::Element>& Gui::Recorded() {
    return Elements();
}
void Gui::BeginPass() {
    Elements().clear();
}

}  // namespace platform
