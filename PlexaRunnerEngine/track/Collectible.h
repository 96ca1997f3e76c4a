#pragma once

#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// A pickup on the track; collecting it reports it to the run's score manager.
class Collectible : public CollisionReceiver {
    PLATFORM_TYPE(Collectible, CollisionReceiver)

    // A PlexaRunnerEngine::CollectibleType value.
    int CollectibleType = 0;
    // Coins a coin or a coin pack gives.
    int Amount = 1;
    platform::Ref<platform::AudioClip> CollectSound;

    void Awake() override;
    virtual void Collect();
};

}  // namespace PlexaRunnerEngine
