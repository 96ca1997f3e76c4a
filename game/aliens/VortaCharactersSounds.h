#pragma once

#include <vector>

#include "game/aliens/CharacterAudioClipData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

// A character's own sounds: one per hero state, and its voice callouts. Whether a voice may
// play is the character's call.
class VortaCharactersSounds : public platform::Behaviour {
    PLATFORM_TYPE(VortaCharactersSounds, platform::Behaviour)

  public:
    using Clips = std::vector<platform::Ref<platform::AudioClip>>;

    Clips CalloutClips;
    Clips CalloutClipsNegatives;
    Clips SkillClips;
    std::vector<CharacterAudioClipData> AudioClipList;

    // The first entry's clip for the state; none without one.
    virtual platform::AudioClip* GetAudioClipFromStateId(int state) const;
    virtual void PlaySFXForState(int state);
    virtual void PlayCalloutSFX(bool isPositiveSFX);
    virtual void PlaySkillSFX();
    virtual platform::AudioClip* GetRandomCalloutClip(bool isPositiveSFX) const;
    virtual platform::AudioClip* GetRandomSkillClip() const;
    // A negative one is drawn only when `clips` has any: a character without positive
    // callouts stays silent.
    virtual platform::AudioClip* GetRandomClip(const Clips& clips, bool isPositiveSound) const;

  private:
    static void Play(platform::AudioClip* clip);
};

}  // namespace Vorta
