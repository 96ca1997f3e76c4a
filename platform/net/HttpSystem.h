#pragma once

#include "platform/loop/EngineSystem.h"

namespace platform {

// Advances web requests once per frame. Headless, the frame waits for the requests in
// flight (up to their own time-outs), so a reply lands on a deterministic frame.
class HttpSystem : public EngineSystem {
  public:
    void OnEngineStart(Engine& engine) override;
    void BeforeFrame() override;

  private:
    bool waitForReplies_ = true;
};

}  // namespace platform
