/*
 * A collectible card whose kind is handed out by the daily challenge manager at Start. ShowCard
 * either dresses and activates the card, or hides it and raises OnDailyChallengeOff. Update spins
 * it and, while isActive holds, watches whether the hero has run past; collecting clears that
 * flag, which ends the watch too. Both events are static and so shared by all cards; the
 * out-of-range one passes the name of the card's type as its id.
 */
#include "game/track/DailyChallengeCollectible.h"

#include <cmath>

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/track/DailyChallengeCollectibleType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DailyChallengeCollectible, "Vorta.DailyChallengeCollectible") {
    using Vorta::DailyChallengeCollectible;
    type.Field("Type", &DailyChallengeCollectible::Type);
    type.Field("CollectParticle", &DailyChallengeCollectible::CollectParticle);
    type.Field("CardRed", &DailyChallengeCollectible::CardRed);
    type.Field("CardBlue", &DailyChallengeCollectible::CardBlue);
    type.Field("CardOrange", &DailyChallengeCollectible::CardOrange);
    type.Field("CardPurple", &DailyChallengeCollectible::CardPurple);
    type.Field("CardGreen", &DailyChallengeCollectible::CardGreen);
    type.Field("RenderCard", &DailyChallengeCollectible::RenderCard);
    type.Field("MoveSpeed", &DailyChallengeCollectible::MoveSpeed);
    type.Field("RotationSpeed", &DailyChallengeCollectible::RotationSpeed);
    type.Field("Rotation", &DailyChallengeCollectible::Rotation);
    type.Method("DestroyObject", &DailyChallengeCollectible::DestroyObject);
}

namespace Vorta {

platform::Event<std::string> DailyChallengeCollectible::OnDailyChallengeItemOutOfRange;
platform::Event<> DailyChallengeCollectible::OnDailyChallengeOff;

namespace {

// How far the hero runs past a card before it counts as passed by.
constexpr float kOutOfRangeDistance = 10.f;
// Seconds between collection and destruction; the card itself is hidden at once.
constexpr float kDestroyDelay = 2.f;

}  // namespace

void DailyChallengeCollectible::Start() {
    VortaCollectible::Start();
    // Keeps a repeated Start from asking the manager for another item and turning the card again.
    if (isInit) return;
    isInit = true;
    notificatedOutOfRange = false;
    VortaGameManager* game = VortaGameManager::Instance();
    DailyChallengeManager* daily = game ? game->DailyChallengeManager() : nullptr;
    // A missing game or daily manager counts as None, which hides the card.
    ShowCard(daily ? daily->SpawnItem() : static_cast<int>(DailyChallengeCollectibleType::None));
    platform::Transform* own = transform();
    // The starting angle comes from the position along z, so cards at different places tend to
    // start turned differently: z 370 gives 10 degrees, z 725 gives 5.
    own->Rotate({0.f, std::fmod(own->position().z, 360.f), 0.f});
}

void DailyChallengeCollectible::ShowCard(int type) {
    if (type == static_cast<int>(DailyChallengeCollectibleType::None)) {
        if (RenderCard) RenderCard->gameObject()->SetActive(false);
        isActive = false;
        if (OnDailyChallengeOff.HasListeners()) OnDailyChallengeOff.Raise();
        return;
    }
    // Stored for a real card only; None returns above and leaves the field as it was.
    Type = type;
    if (RenderCard)
        if (platform::Material* material = CardMaterial(type))
            RenderCard->SetSharedMaterial(material);
    isActive = true;
}

platform::Material* DailyChallengeCollectible::CardMaterial(int type) const {
    switch (static_cast<DailyChallengeCollectibleType>(type)) {
        case DailyChallengeCollectibleType::TokkaBlue:
            return CardBlue.Get();
        case DailyChallengeCollectibleType::TokkaGreen:
            return CardGreen.Get();
        case DailyChallengeCollectibleType::TokkaOrange:
            return CardOrange.Get();
        case DailyChallengeCollectibleType::TokkaPurple:
            return CardPurple.Get();
        case DailyChallengeCollectibleType::TokkaRed:
            return CardRed.Get();
        case DailyChallengeCollectibleType::None:
            break;
    }
    return nullptr;
}

void DailyChallengeCollectible::Update() {
    if (isActive) CheckPlayerPosition();
    transform()->Rotate({0.f, RotationSpeed, 0.f});
}

void DailyChallengeCollectible::CheckPlayerPosition() {
    if (notificatedOutOfRange) return;
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    // The difference is negative once the hero is ahead: a card at 100 with the hero at 109 gives
    // -9 and waits, while the hero at 111 gives -11 and the notice goes out.
    if (!hero ||
        transform()->position().z - hero->transform()->position().z >= -kOutOfRangeDistance)
        return;
    // Set even when nobody listens, so a listener added later is not told about this card.
    notificatedOutOfRange = true;
    if (OnDailyChallengeItemOutOfRange.HasListeners())
        OnDailyChallengeItemOutOfRange.Raise(GetId());
}

void DailyChallengeCollectible::Collide(platform::Collider* collider) {
    VortaCollectible::Collide(collider);
    // If the base handling has already collected the card, the isActive check turns this call into
    // a no-op.
    Collect();
}

void DailyChallengeCollectible::Collect() {
    if (!isActive) return;
    // Cleared before the steps below, so a repeated collision or a nested call returns at once and
    // the card counts once.
    isActive = false;
    PlayCollectSound();
    if (CollectParticle) {
        // The effect's object may be inactive until now, so it is activated before it plays.
        CollectParticle->gameObject()->SetActive(true);
        CollectParticle->Play(true);
    }
    VortaGameManager* game = VortaGameManager::Instance();
    // The manager is told while the card still exists with its Type intact, since destruction
    // comes only after the delay.
    if (DailyChallengeManager* daily = game ? game->DailyChallengeManager() : nullptr)
        daily->ItemCollected(this);
    VortaCollectible::Collect();
    if (RenderCard) RenderCard->gameObject()->SetActive(false);
    // Invoked by name, so the string must match the method registered at the top.
    Invoke("DestroyObject", kDestroyDelay);
}

void DailyChallengeCollectible::PlayCollectSound() {
    if (!CollectSound) return;
    VortaGameManager* game = VortaGameManager::Instance();
    if (auto* sound = game ? game->SoundManager() : nullptr) sound->PlaySound(CollectSound.Get());
}

void DailyChallengeCollectible::DestroyObject() {
    platform::Object::Destroy(gameObject());
}

std::string DailyChallengeCollectible::GetId() const {
    return DailyChallengeCollectibleTypeName(Type);
}

}  // namespace Vorta
