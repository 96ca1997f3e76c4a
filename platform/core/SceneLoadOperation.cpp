/*
 * Turns a count of end-of-frame steps into load progress: with 3 loading frames it reads 0.3, 0.6,
 * 0.9, then 1 once done.
 */
#include "platform/core/SceneLoadOperation.h"

#include <algorithm>

namespace platform {

float SceneLoadOperation::Progress() const {
    if (done_) return 1.f;
    if (loadingFrames_ == 0) return 0.9f;
    return 0.9f * float(std::min(framesLoaded_, loadingFrames_)) / float(loadingFrames_);
}

void SceneLoadOperation::AdvanceFrame() {
    framesLoaded_ = std::min(framesLoaded_ + 1, loadingFrames_);
}

}  // namespace platform
