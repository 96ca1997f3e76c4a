#pragma once

#include "platform/loop/EngineSystem.h"

namespace platform {

// Gives each engine its persistent data folder: opens the preferences and confines files
// to it, writes the preferences through at the end of every frame that changed them and
// at quit.
class StorageSystem : public EngineSystem {
  public:
    ~StorageSystem() override;
    void OnEngineStart(Engine& engine) override;
    void OnEndOfFrame() override;
    void OnApplicationQuit() override;

  private:
    bool open_ = false;
};

}  // namespace platform
