/*
 * Groups the attack and skill settings as a plain struct that ControllerConfig holds by value. By
 * default every switch is off and every speed or distance is zero, so abilities have to be enabled
 * explicitly.
 */
#pragma once

#include <string>

#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// The hero controller's settings for attacks and skills.
struct AttackConfig {
    bool AvoidAttack = false;
    bool ShorterEnemyDetection = false;
    bool MoveAttack = false;
    bool JumpAttack = false;
    bool RollAttack = false;
    float RollAttackSpeed = 0.f;
    float RollAttackDistance = 0.f;
    bool DropAttack = false;
    bool CanDoSkill = false;
    bool IsSkillAvailable = false;
    std::string ProjectilePath;
    bool CanThrowObjects = false;
    float AttackSpeed = 0.f;
    bool CombileLayers = false;
    platform::AnimationCurve MoveAttackCurve;
};

}  // namespace PlexaRunnerEngine
