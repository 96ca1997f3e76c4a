#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/GestureRecognizer.h"

namespace platform {

// A stroke shape the game defines: the positions one finger went through, from touch-down to
// release, go to the matcher at the release; the matcher names the pattern it recognises
// (empty for none) and a named pattern is reported once, as Ended.
class CustomGesture : public GestureRecognizer {
    PLATFORM_TYPE(CustomGesture, GestureRecognizer)

    using Matcher = std::function<std::string(const std::vector<Vector2>& stroke)>;

    CustomGesture() : GestureRecognizer("OnCustomGesture") {}

    void SetMatcher(Matcher matcher) { matcher_ = std::move(matcher); }
    const std::string& patternName() const { return patternName_; }
    // Pixels from the bottom-left, one point per frame that moved.
    const std::vector<Vector2>& stroke() const { return stroke_; }

  protected:
    void OnFingerDown(const Touch& touch) override;
    void OnFingerMove(const Touch& touch) override;
    void OnFingerUp(const Touch& touch) override;

  private:
    Matcher matcher_;
    std::string patternName_;
    std::vector<Vector2> stroke_;
};

}  // namespace platform
