#pragma once

#include "platform/loop/AsyncOperation.h"

namespace platform {

// An asynchronous scene load. Its progress climbs from 0 to 0.9 over a few frames; the scene
// then activates at the end of a frame once allowSceneActivation is true, and the operation
// is done. A load dropped by a newer request never activates and never finishes.
class SceneLoadOperation : public AsyncOperation {
  public:
    static constexpr int kLoadingFrames = 3;

    SceneLoadOperation(int buildIndex, int loadingFrames)
        : buildIndex_(buildIndex), loadingFrames_(loadingFrames) {}

    bool IsDone() const override { return done_; }
    float Progress() const override;
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // Driven by the scene system at the end of each frame.
    int buildIndex() const { return buildIndex_; }
    void AdvanceFrame();
    bool ReadyToActivate() const {
        return framesLoaded_ >= loadingFrames_ && allowSceneActivation_;
    }
    void MarkDone() { done_ = true; }

  private:
    int buildIndex_;
    int loadingFrames_;
    int framesLoaded_ = 0;
    bool allowSceneActivation_ = true;
    bool done_ = false;
};

}  // namespace platform
