#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

class VortaPlayerController;

// The heroes' camper at the start of the track: the hero stands at its door, it opens when the
// run starts and goes a few seconds later.
class Vanhaul : public platform::Behaviour {
    PLATFORM_TYPE(Vanhaul, platform::Behaviour)

  public:
    static constexpr const char* TRIGGER_OPEN_DOOR = "OpenDoor";
    static constexpr float DESTROY_DELAY = 5.f;
    static constexpr const char* KADE_HIGH = "KadeHigh";

    static platform::Event<Vanhaul*> OnDoorOpened;

    platform::Ref<platform::GameObject> Door;
    platform::Ref<platform::Transform> PlayerSpawn;
    bool PlayerSpawned = false;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::AudioClip> DoorSFX;
    // Where the hero looks from the spawn point: back down the track by default.
    platform::Vector3 PositionOffsetToLookAt{0.f, 0.f, -10.f};
    platform::Ref<VortaPlayerController> PlayerController;

    virtual void OpenDoor();
    // The hero's second human form, made once until the camper goes.
    virtual void ShowKadeHigh();
    // The hero at the spawn point, looking towards the offset.
    virtual void RepositionPlayer();
    virtual void RaiseOnDoorOpened();
    virtual void AutoDestroy();
    // The next level's environment tint on the camper and the objects around it; the
    // camper's animations call it.
    virtual void ApplyAmbientColor();
    platform::Routine DestroySelf(float seconds);

  private:
    VortaPlayerController* FindPlayerController();
};

}  // namespace Vorta
