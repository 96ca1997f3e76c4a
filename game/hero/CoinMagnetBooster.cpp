/*
 * Runs a timed coin magnet placed under the hero. Using it copies the record's time into Duration
 * and sets isActive; Update then adds up frame time and switches it off once that time has passed.
 * While isActive is set, each coin entering the trigger is sent towards this object's transform.
 */
#include "game/hero/CoinMagnetBooster.h"

#include "game/track/VortaCoin.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

PLATFORM_REGISTER(Vorta::CoinMagnetBooster, "Vorta.CoinMagnetBooster") {
    type.Field("DefaultColliderSize", &Vorta::CoinMagnetBooster::DefaultColliderSize);
}

namespace Vorta {

void CoinMagnetBooster::Init() {
    GameBooster::Init();
    SetLocalPosition();
    if (DefaultColliderSize == platform::Vector3(0.f)) return;
    if (auto* volume = GetComponent<platform::BoxCollider>()) volume->SetSize(DefaultColliderSize);
}

void CoinMagnetBooster::UseBooster() {
    if (!HasRecord()) return;
    Duration = Data->TimeDuration;
    isActive = true;
}

void CoinMagnetBooster::DisableBooster() {
    isActive = false;
}

void CoinMagnetBooster::SetLocalPosition() {
    PlaceUnderHero();
}

void CoinMagnetBooster::Update() {
    if (!isActive) return;
    Counter += platform::Time::deltaTime();
    if (Counter < Duration) return;
    DisableBooster();
    Counter = 0.f;
}

void CoinMagnetBooster::OnTriggerEnter(platform::Collider* other) {
    // DisableBooster leaves the collider alone, so this flag is what keeps an idle magnet from
    // pulling coins.
    if (!isActive || !other) return;
    platform::GameObject* object = other->gameObject();
    if (object->layer() != platform::LayerMask::NameToLayer(COIN_LAYER_NAME)) return;
    if (auto* coin = object->GetComponent<VortaCoin>()) coin->MoveToPosition(transform());
}

}  // namespace Vorta
