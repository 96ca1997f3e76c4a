#pragma once

#include <deque>
#include <string>

#include "platform/loop/EngineSystem.h"

namespace platform {

// One sound that began: a source's clip when it starts sounding, or a one-shot.
struct PlayedSound {
    std::string clip;
    // The name of the source's object.
    std::string source;
    // Game time it began.
    double time = 0.0;
    // The source's volume times the one-shot's scale; 0 when the source is muted.
    float volume = 1.f;
    bool oneShot = false;
};

// One engine's null audio backend: moves every playing source on after LateUpdate (unless
// the listener is paused), holds the listener's volume and pause, and records what began.
class AudioSystem : public EngineSystem {
  public:
    // The current engine's; null when no engine runs.
    static AudioSystem* Current();

    void OnRender() override;

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume) { listenerVolume_ = volume; }
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    // Oldest first; a long run keeps only the latest kHistoryLimit.
    static constexpr size_t kHistoryLimit = 4096;
    const std::deque<PlayedSound>& played() const { return played_; }
    void Record(PlayedSound sound);

  private:
    float listenerVolume_ = 1.f;
    bool listenerPaused_ = false;
    std::deque<PlayedSound> played_;
};

}  // namespace platform
