/*
 * Turns the coin every frame and, once MoveToPosition has given it a target, moves it there with a
 * growing step. Collecting plays the sound and tells the listeners before the base class finishes
 * the pick-up.
 */
#include "game/track/VortaCoin.h"

#include <cmath>

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::VortaCoin, "Vorta.VortaCoin") {
    using Vorta::VortaCoin;
    type.Field("CoinMagnetAffected", &VortaCoin::CoinMagnetAffected);
    type.Field("MoveSpeed", &VortaCoin::MoveSpeed);
    type.Field("RotationSpeed", &VortaCoin::RotationSpeed);
    type.Field("MinDegreesBetweenCoins", &VortaCoin::MinDegreesBetweenCoins);
    type.Field("Targetposition", &VortaCoin::Targetposition);
    type.Field("Speed", &VortaCoin::Speed);
}

namespace Vorta {

platform::Event<> VortaCoin::OnCoinCollected;

void VortaCoin::Awake() {
    Coin::Awake();
    platform::Transform* own = transform();
    // A depth of 50 at 10 degrees per unit gives 500, which wraps to a start angle of 140.
    const float start = std::fmod(own->position().z * MinDegreesBetweenCoins, 360.f);
    own->Rotate({0.f, start, 0.f});
}

void VortaCoin::Collect() {
    if (CollectSound) {
        VortaGameManager* game = VortaGameManager::Instance();
        if (auto* sound = game ? game->SoundManager() : nullptr)
            sound->PlaySound(CollectSound.Get());
    }
    if (OnCoinCollected.HasListeners()) OnCoinCollected.Raise();
    Coin::Collect();
}

void VortaCoin::Update() {
    platform::Transform* own = transform();
    if (CoinMagnetAffected && Targetposition) {
        // Speed is the distance allowed this frame: at 60 frames a second and MoveSpeed 10 it
        // grows by about 0.17 each frame. The target's position is read anew, so a moving target
        // is followed.
        Speed += MoveSpeed * platform::Time::deltaTime();
        own->SetPosition(platform::MoveTowards(own->position(), Targetposition->position(), Speed));
    }
    own->Rotate({0.f, RotationSpeed, 0.f});
}

void VortaCoin::MoveToPosition(platform::Transform* target) {
    // Without a target the coin keeps its present state.
    if (!target) return;
    Targetposition = target;
    CoinMagnetAffected = true;
}

}  // namespace Vorta
