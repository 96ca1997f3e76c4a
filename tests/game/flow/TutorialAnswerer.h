#pragma once

namespace Vorta::testing {

// Answers the in-run tutorial window as a player who reads it: once it has been up for a
// moment, the gesture its step asks for; a continue step is tapped through and a
// transformation step answered on the HUD's centre option.
class TutorialAnswerer {
  public:
    // True while a tutorial window is up: the run waits on it and the track is not played.
    bool Frame();
    bool TransformationAsked() const { return transformationAsked_; }

  private:
    static constexpr double kReadingTime = 0.5;
    double answerAt_ = -1.0;
    bool transformationAsked_ = false;
};

}  // namespace Vorta::testing
