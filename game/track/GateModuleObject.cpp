/*
 * Opens a gate for the hero's current form and readies it for another try. Enabling clears the
 * opened flag and listens for the hero's death; a second after Start the gate looks up its chest
 * by GateId. ApplyAction compares the current character's id with AllowedAliens, and a match sets
 * IsActionAplied, which blocks further openings until a death or a new enabling clears it. An
 * opening and a refusal both schedule ActiveCollision by name, so it and FindChest are registered
 * as methods.
 */
#include "game/track/GateModuleObject.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaDiePlayerState.h"
#include "game/track/GameChest.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

PLATFORM_REGISTER(Vorta::GateModuleObject, "Vorta.GateModuleObject") {
    using Vorta::GateModuleObject;
    type.Field("AllowedAliens", &GateModuleObject::AllowedAliens);
    type.Field("DestroyOnHit", &GateModuleObject::DestroyOnHit);
    type.Field("DestroyParticle", &GateModuleObject::DestroyParticle);
    type.Field("GatePosition", &GateModuleObject::GatePosition);
    type.Field("GateSFX", &GateModuleObject::GateSFX);
    type.Field("Indicator", &GateModuleObject::Indicator);
    type.Field("GateId", &GateModuleObject::GateId);
    type.Field("Chest", &GateModuleObject::Chest);
    type.Field("IsActionAplied", &GateModuleObject::IsActionAplied);
    type.Method("ActiveCollision", &GateModuleObject::ActiveCollision);
    type.Method("FindChest", &GateModuleObject::FindChest);
}

namespace Vorta {

namespace {

constexpr float kChestSearchDelay = 1.f;
constexpr float kSolidAgainAfterContact = 1.f;
constexpr float kSolidAgainAfterBreak = 0.5f;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Follows the chain from game to players, hero and current character. A missing link gives null,
// which ApplyAction treats like a form that is not allowed.
PlexaRunnerEngine::GameCharacter* HeroCharacter() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    return hero ? hero->CurrentCharacter.Get() : nullptr;
}

}  // namespace

platform::Event<> GateModuleObject::OnGateActivated;

void GateModuleObject::Start() {
    // A gate opened before this delay is up can show only a chest already set in Chest.
    Invoke("FindChest", kChestSearchDelay);
}

void GateModuleObject::OnEnable() {
    IsActionAplied = false;
    BindEvent();
    VortaConfigManager* config = VortaConfigManager::Instance();
    // This return comes after BindEvent, so a gate without an indicator still hears of the hero's
    // death.
    if (!config || !config->AliensConfig || !Indicator) return;
    const auto& aliens = config->AliensConfig;
    const std::vector<std::string> switchedOff = aliens->AliensNotAllowed();
    // One switched-off form is enough to hide the indicator: with A and B allowed and B switched
    // off it goes, though A still opens the gate.
    if (std::any_of(AllowedAliens.begin(), AllowedAliens.end(),
                    [&](const std::string& id) { return Contains(switchedOff, id); }))
        Indicator->SetActive(false);
}

void GateModuleObject::BindEvent() {
    VortaDiePlayerState::OnPlayerDied.Subscribe(this, &GateModuleObject::HandleOnPlayerDied);
}

void GateModuleObject::UnBindEvent() {
    VortaDiePlayerState::OnPlayerDied.Unsubscribe(this, &GateModuleObject::HandleOnPlayerDied);
}

bool GateModuleObject::ApplyAction() {
    if (IsActionAplied) return false;
    bool opened = false;
    PlexaRunnerEngine::GameCharacter* character = HeroCharacter();
    if (character && Contains(AllowedAliens, character->Id)) {
        // Set before the calls below, so that a repeated ApplyAction from within them returns
        // false at once.
        IsActionAplied = true;
        if (auto* alien = dynamic_cast<VortaGameCharacter*>(character))
            alien->CollisionWithGate(this);
        ShowChest(true);
        if (DestroyParticle) DestroyParticle->gameObject()->SetActive(true);
        RaiseOnGateActivated();
        if (DestroyOnHit) DestroyGate();
        opened = true;
    }
    // The hero's touch switched the collider off; opened or blocking, the gate is solid again.
    Invoke("ActiveCollision", kSolidAgainAfterContact);
    return opened;
}

void GateModuleObject::RaiseOnGateActivated() {
    if (OnGateActivated.HasListeners()) OnGateActivated.Raise();
}

void GateModuleObject::ActiveCollision() {
    // Works on a box collider only; a gate without one is left as it is.
    if (auto* box = gameObject()->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
}

void GateModuleObject::DestroyGate() {
    if (DestroyParticle) DestroyParticle->gameObject()->SetActive(true);
    if (GateSFX) {
        VortaGameManager* game = VortaGameManager::Instance();
        if (auto* sound = game ? game->SoundManager() : nullptr) sound->PlaySound(GateSFX.Get());
    }
    // With DestroyOnHit two calls are pending after an opening: this one at 0.5 s comes ahead of
    // the one ApplyAction sets for 1 s.
    Invoke("ActiveCollision", kSolidAgainAfterBreak);
}

void GateModuleObject::DisableGate() {
    gameObject()->SetActive(false);
}

void GateModuleObject::FindChest() {
    // The search does not stop at a match, so of two chests with the same id the last in the list
    // is kept, and with no match Chest holds its former value. Both ids default to 0, so a gate
    // and a chest left at the default belong together.
    for (GameChest* chest : platform::World::Current().FindObjectsOfType<GameChest>())
        if (chest->GateId == GateId) Chest = chest->gameObject();
}

void GateModuleObject::HandleOnPlayerDied() {
    // Lets ApplyAction open the gate again; the indicator and the particle object stay as they
    // were.
    IsActionAplied = false;
    ShowChest(false);
}

void GateModuleObject::ShowChest(bool show) {
    if (!Chest) return;
    if (auto* chest = Chest->GetComponent<GameChest>()) chest->ShowChest(show);
}

}  // namespace Vorta
