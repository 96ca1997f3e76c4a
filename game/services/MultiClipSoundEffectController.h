#pragma once

#include <memory>
#include <optional>

#include "game/services/SoundEffectController.h"

namespace Vorta {

// Layered music: every layer starts in the same frame and only the layers up to
// CurrentLayerIndex are audible. A record that is not multi-clip plays as the base controller
// plays it.
class MultiClipSoundEffectController : public SoundEffectController {
    PLATFORM_TYPE(MultiClipSoundEffectController, SoundEffectController)

    // The highest audible layer.
    int CurrentLayerIndex = 0;
    int MaxLayers = 0;

    // One source per clip, whatever the record's source count says.
    void InitComponent(std::shared_ptr<SoundEffect> record) override;
    void SetVolume(float volume) override;
    // Audible layers sound only while music is on in the settings.
    void Play() override;
    void PlayDelayed(float delay) override;
    void Reset() override;
    void StopFadeOut(float fadeOutTime) override;
    // Only layer 0 becomes audible; the others wait for the next layer change.
    void PlayFadeIn(float fadeInTime, bool muted) override;

    // One more audible layer, up to the last.
    virtual bool AddLayer();
    // One fewer, down to layer 0 alone.
    virtual bool RemoveLayer();
    // The audible layers take layer 0's volume, the others silence.
    virtual void RestoreVolumes();
    virtual bool IsValid(const SoundEffect* record) const;

  private:
    bool Layered() const { return IsValid(sound.get()); }
    // Each layer restarted (after `delay` when given), audible up to CurrentLayerIndex when
    // `audible`, else silent.
    void StartLayers(bool audible, std::optional<float> delay);
};

}  // namespace Vorta
