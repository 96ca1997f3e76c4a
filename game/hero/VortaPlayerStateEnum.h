#pragma once

#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"

namespace Vorta {

// The game's hero state ids: the framework's 0 to 58 under the same names, then its own.
struct VortaPlayerStateEnum : PlexaRunnerEngine::PlayerStateEnum {
    enum : int {
        Idle = 59,
        LeaveVanhaul = 60,
        RightAttackOnAir = 61,
        LeftAttackOnAir = 62,
        ThrowObjects = 63,
        SuperJump = 64,
        FallAfterAvoid = 65,
        FallJump = 66,
        MechlinTranformation = 67,
        ChangeRightToTransform = 68,
        ChangeLeftToTransform = 69,
        FrontMoveToTransform = 70,
        FlyJump = 71,
        JumpToTransform = 72,
        RightHitBoxAttack = 73,
        LeftHitBoxAttack = 74,
    };
};

// The game's ids go on after the framework's last: a state added there must move them on.
static_assert(VortaPlayerStateEnum::Idle == PlexaRunnerEngine::PlayerStateEnum::AvoidEnemyUp + 1);

}  // namespace Vorta
