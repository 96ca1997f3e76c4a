/*
 * Plays the tongue attack by moving the tip transform along z, out and then back to the boss.
 * StartState picks the barrel tag from the hero's lane and sets the turning point. Update waits
 * out Delay, shows the tongue and calls Reach until GoBack is set, then Return on the following
 * frames. Return ends the attack by changing to Hurt and hiding the tongue and its barrel.
 */
#include "game/enemies/VortaFeralisAttackState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisAttackState, "Vorta.VortaFeralisAttackState") {
    using Vorta::VortaFeralisAttackState;
    type.Field("TongueDistance", &VortaFeralisAttackState::TongueDistance);
    type.Field("TongueSpeed", &VortaFeralisAttackState::TongueSpeed);
    type.Field("TongueSFX", &VortaFeralisAttackState::TongueSFX);
    type.Field("InitialTongleTransform", &VortaFeralisAttackState::InitialTongleTransform);
    type.Field("Delay", &VortaFeralisAttackState::Delay);
    type.Field("TongleDestination", &VortaFeralisAttackState::TongleDestination);
    type.Field("GoBack", &VortaFeralisAttackState::GoBack);
    type.Field("BarrelTag", &VortaFeralisAttackState::BarrelTag);
}

namespace Vorta {

namespace {

constexpr float kLaneOffset = 3.f;
constexpr const char* kLeftBarrelTag = "FeralisBarrelLeft";
constexpr const char* kRightBarrelTag = "FeralisBarrelRight";
constexpr float kDelayAfterReturn = 1.f;

}  // namespace

void VortaFeralisAttackState::StartState() {
    VortaFeralisBossController* boss = FeralisOf(*this);
    if (boss && boss->DustParticle) boss->DustParticle->Stop();
    platform::Transform* tip = boss ? boss->TongleTargetTransform.Get() : nullptr;
    InitialTongleTransform = tip;
    const PlexaRunnerEngine::PlayerController* hero = FeralisHero();
    // Without a hero the attack takes the middle lane, 1.
    const int lane = hero ? hero->Data.ActualLane : 1;
    float offset = 0.f;
    if (lane <= 0) {
        offset = -kLaneOffset;
        BarrelTag = kLeftBarrelTag;
    } else if (lane != 1) {
        offset = kLaneOffset;
        BarrelTag = kRightBarrelTag;
    }
    // With the tip at z 50 and TongueDistance 30, the turning point lies at z 20. It is fixed here
    // and does not follow the boss or hero afterwards.
    if (tip) TongleDestination = tip->position() + platform::Vector3(offset, 0.f, -TongueDistance);
    TongueSpeed += HeroRunSpeed();
    FireFeralisTrigger(*this);
    BossEnemyState::StartState();
}

void VortaFeralisAttackState::Update() {
    Delay -= platform::Time::deltaTime();
    VortaFeralisBossController* boss = FeralisOf(*this);
    platform::Transform* tip = boss ? boss->TongleTargetTransform.Get() : nullptr;
    if (Delay > 0.f || !tip) return;
    // The inactive tongue object doubles as the mark that the attack has not come out yet, so the
    // sound plays once, on the frame that shows it.
    if (boss->TongleGameObject && !boss->TongleGameObject->activeSelf()) {
        boss->TongleGameObject->SetActive(true);
        PlayFeralisSound(TongueSFX.Get());
    }
    const float step = TongueSpeed * platform::Time::deltaTime();
    // Reach returns true on the frame it turns back, so the first step home is taken in that same
    // frame.
    if (!GoBack && !Reach(tip, step)) return;
    Return(tip, step);
}

bool VortaFeralisAttackState::Reach(platform::Transform* tip, float step) {
    // The tip steps past the turning point before it turns: with the destination at z 20 and a
    // step of 2, a tip at 20 still moves to 18, and the next call turns it back.
    if (tip->position().z >= TongleDestination.z) {
        tip->SetPosition(tip->position() + platform::Vector3(0.f, 0.f, -step));
        return false;
    }
    GoBack = true;
    // The barrel on the track is hidden and the boss's own TongleBarrel shown in its place, which
    // makes the tongue seem to carry it. The second step does not depend on the first.
    if (platform::GameObject* barrel = platform::GameObject::FindWithTag(BarrelTag))
        barrel->SetActive(false);
    // Not checked for null because Update calls this after it has found the boss and its tip.
    VortaFeralisBossController* boss = FeralisOf(*this);
    if (boss->TongleBarrel) boss->TongleBarrel->SetActive(true);
    return true;
}

void VortaFeralisAttackState::Return(platform::Transform* tip, float step) {
    tip->SetPosition(tip->position() + platform::Vector3(0.f, 0.f, step));
    VortaFeralisBossController* boss = FeralisOf(*this);
    // Measured against the boss's position in this frame, so the tip still arrives if the boss has
    // moved since the tongue left.
    if (tip->position().z < boss->transform()->position().z) return;
    ChangeState(int(BossStateEnum::Hurt), true);
    if (boss->TongleBarrel) boss->TongleBarrel->SetActive(false);
    if (boss->TongleGameObject) boss->TongleGameObject->SetActive(false);
    // StartState does not set Delay, so another attack by this same object would wait this second
    // instead of the initial delay.
    Delay = kDelayAfterReturn;
}

}  // namespace Vorta
