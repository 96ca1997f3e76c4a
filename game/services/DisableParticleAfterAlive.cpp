/*
 * Polls particle systems every frame and takes their object out of play once they have finished.
 * Start gathers the systems, Update acts on what HasDied reports, and Deactivate only cuts the
 * emission, leaving the removal to a later Update.
 */
#include "game/services/DisableParticleAfterAlive.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DisableParticleAfterAlive, "Vorta.DisableParticleAfterAlive") {
    type.Field("destroy", &Vorta::DisableParticleAfterAlive::destroy);
}

namespace Vorta {

void DisableParticleAfterAlive::Start() {
    currentParticle = GetComponent<platform::ParticleSystem>();
    childPartciles.clear();
    for (platform::ParticleSystem* system : GetComponentsInChildren<platform::ParticleSystem>())
        childPartciles.emplace_back(system);
    deactivating = false;
}

void DisableParticleAfterAlive::Update() {
    // An object without particle systems is left as it is.
    if (!currentParticle && childPartciles.empty()) return;
    if (!HasDied()) return;
    // Deactivating comes first, so the effect is switched off whether or not it is destroyed as
    // well.
    gameObject()->SetActive(false);
    if (destroy) Destroy(gameObject());
}

bool DisableParticleAfterAlive::HasDied() const {
    // The argument makes the check include child systems, so the child list is consulted only when
    // the object has no system of its own.
    if (currentParticle) return !currentParticle->IsAlive(true);
    return std::any_of(childPartciles.begin(), childPartciles.end(),
                       [](const auto& system) { return system && !system->IsAlive(true); });
}

void DisableParticleAfterAlive::Deactivate() {
    if (currentParticle) currentParticle->emission().enabled = false;
    for (const auto& system : childPartciles)
        if (system) system->emission().enabled = false;
    deactivating = true;
}

}  // namespace Vorta
