/*
 * Registers the hero controller's settings with the platform: eleven group structs field by field,
 * then the component that holds one of each. Every entry pairs a text name with a member pointer.
 * The compiler checks the pointer but not the text, so renaming a member leaves the registered
 * name as it was until the string is edited too. A new setting needs both a member in its group
 * and an entry here to be registered.
 */
#include "PlexaRunnerEngine/data/ControllerConfig.h"

#include "platform/core/TypeBuilder.h"

// All six names also appear in the flat ControllerConfigData, so a rename on one side makes the
// two differ.
PLATFORM_REGISTER(PlexaRunnerEngine::MoveConfig, "PlexaRunnerEngine.MoveConfig") {
    type.Field("CanMove", &PlexaRunnerEngine::MoveConfig::CanMove);
    type.Field("ZVelocity", &PlexaRunnerEngine::MoveConfig::ZVelocity);
    type.Field("MaxVelocity", &PlexaRunnerEngine::MoveConfig::MaxVelocity);
    type.Field("Acceleration", &PlexaRunnerEngine::MoveConfig::Acceleration);
    type.Field("MoveSpeed", &PlexaRunnerEngine::MoveConfig::MoveSpeed);
    type.Field("RunSpeed", &PlexaRunnerEngine::MoveConfig::RunSpeed);
}

// The switches, measures and multipliers have namesakes in ControllerConfigData; the curve does
// not.
PLATFORM_REGISTER(PlexaRunnerEngine::JumpConfig, "PlexaRunnerEngine.JumpConfig") {
    type.Field("CanJump", &PlexaRunnerEngine::JumpConfig::CanJump);
    type.Field("CanDoubleJump", &PlexaRunnerEngine::JumpConfig::CanDoubleJump);
    type.Field("CanFly", &PlexaRunnerEngine::JumpConfig::CanFly);
    type.Field("JumpHeight", &PlexaRunnerEngine::JumpConfig::JumpHeight);
    type.Field("JumpVelocity", &PlexaRunnerEngine::JumpConfig::JumpVelocity);
    type.Field("JumpTime", &PlexaRunnerEngine::JumpConfig::JumpTime);
    type.Field("DoubleJumpMultiplier", &PlexaRunnerEngine::JumpConfig::DoubleJumpMultiplier);
    type.Field("JumpAfterAboveAttackMultiplier",
               &PlexaRunnerEngine::JumpConfig::JumpAfterAboveAttackMultiplier);
    // The curve is registered as a single field, like the plain numbers beside it.
    type.Field("JumpCurve", &PlexaRunnerEngine::JumpConfig::JumpCurve);
}

// Normal and fast falling have separate velocities, while one height and one curve serve the whole
// group.
PLATFORM_REGISTER(PlexaRunnerEngine::FallConfig, "PlexaRunnerEngine.FallConfig") {
    type.Field("FallVelocity", &PlexaRunnerEngine::FallConfig::FallVelocity);
    type.Field("FastFallVelocity", &PlexaRunnerEngine::FallConfig::FastFallVelocity);
    type.Field("FallHeight", &PlexaRunnerEngine::FallConfig::FallHeight);
    type.Field("FallCurve", &PlexaRunnerEngine::FallConfig::FallCurve);
}

PLATFORM_REGISTER(PlexaRunnerEngine::RollConfig, "PlexaRunnerEngine.RollConfig") {
    type.Field("CanRoll", &PlexaRunnerEngine::RollConfig::CanRoll);
    type.Field("RollDistance", &PlexaRunnerEngine::RollConfig::RollDistance);
    // Exists only in this group: the flat record carries CanRoll and RollDistance but not this
    // switch.
    type.Field("RollAfterRoll", &PlexaRunnerEngine::RollConfig::RollAfterRoll);
}

PLATFORM_REGISTER(PlexaRunnerEngine::WallRunConfig, "PlexaRunnerEngine.WallRunConfig") {
    type.Field("CanWallRun", &PlexaRunnerEngine::WallRunConfig::CanWallRun);
    type.Field("InfiniteWallRun", &PlexaRunnerEngine::WallRunConfig::InfiniteWallRun);
    type.Field("WallRunDistance", &PlexaRunnerEngine::WallRunConfig::WallRunDistance);
    type.Field("WallRunHeight", &PlexaRunnerEngine::WallRunConfig::WallRunHeight);
    // Belongs to wall running and is separate from JumpVelocity in JumpConfig. The flat record has
    // no groups, so its JumpSpeed stands beside the ordinary jump values.
    type.Field("JumpSpeed", &PlexaRunnerEngine::WallRunConfig::JumpSpeed);
    type.Field("StartWallRunCurve", &PlexaRunnerEngine::WallRunConfig::StartWallRunCurve);
}

// Covers all fifteen members of AttackConfig. ShorterEnemyDetection, CombileLayers and
// MoveAttackCurve have no counterpart in the flat record.
PLATFORM_REGISTER(PlexaRunnerEngine::AttackConfig, "PlexaRunnerEngine.AttackConfig") {
    type.Field("AvoidAttack", &PlexaRunnerEngine::AttackConfig::AvoidAttack);
    type.Field("ShorterEnemyDetection", &PlexaRunnerEngine::AttackConfig::ShorterEnemyDetection);
    type.Field("MoveAttack", &PlexaRunnerEngine::AttackConfig::MoveAttack);
    type.Field("JumpAttack", &PlexaRunnerEngine::AttackConfig::JumpAttack);
    type.Field("RollAttack", &PlexaRunnerEngine::AttackConfig::RollAttack);
    type.Field("RollAttackSpeed", &PlexaRunnerEngine::AttackConfig::RollAttackSpeed);
    type.Field("RollAttackDistance", &PlexaRunnerEngine::AttackConfig::RollAttackDistance);
    type.Field("DropAttack", &PlexaRunnerEngine::AttackConfig::DropAttack);
    type.Field("CanDoSkill", &PlexaRunnerEngine::AttackConfig::CanDoSkill);
    type.Field("IsSkillAvailable", &PlexaRunnerEngine::AttackConfig::IsSkillAvailable);
    // Text rather than an object reference, and empty unless a template sets it.
    type.Field("ProjectilePath", &PlexaRunnerEngine::AttackConfig::ProjectilePath);
    type.Field("CanThrowObjects", &PlexaRunnerEngine::AttackConfig::CanThrowObjects);
    type.Field("AttackSpeed", &PlexaRunnerEngine::AttackConfig::AttackSpeed);
    // The string repeats the member's spelling exactly; editing only one of them makes the
    // registered name and the member differ.
    type.Field("CombileLayers", &PlexaRunnerEngine::AttackConfig::CombileLayers);
    type.Field("MoveAttackCurve", &PlexaRunnerEngine::AttackConfig::MoveAttackCurve);
}

// Enemies, projectiles and obstacles have separate switches, so each can be set without the
// others.
PLATFORM_REGISTER(PlexaRunnerEngine::DefenseConfig, "PlexaRunnerEngine.DefenseConfig") {
    type.Field("AffectedByEnemies", &PlexaRunnerEngine::DefenseConfig::AffectedByEnemies);
    type.Field("AffectedByProjectiles", &PlexaRunnerEngine::DefenseConfig::AffectedByProjectiles);
    type.Field("AffectedByObstacles", &PlexaRunnerEngine::DefenseConfig::AffectedByObstacles);
    type.Field("DestroyCollidedObject", &PlexaRunnerEngine::DefenseConfig::DestroyCollidedObject);
    type.Field("DefendingTime", &PlexaRunnerEngine::DefenseConfig::DefendingTime);
}

PLATFORM_REGISTER(PlexaRunnerEngine::DropConfig, "PlexaRunnerEngine.DropConfig") {
    type.Field("DropVelocity", &PlexaRunnerEngine::DropConfig::DropVelocity);
}

// The offset is registered as one vector and starts at zero, which adds nothing.
PLATFORM_REGISTER(PlexaRunnerEngine::CameraConfig, "PlexaRunnerEngine.CameraConfig") {
    type.Field("AddedOffset", &PlexaRunnerEngine::CameraConfig::AddedOffset);
}

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterControllerConfig,
                  "PlexaRunnerEngine.CharacterControllerConfig") {
    // Spelled the same way in the struct, in this string and in ControllerConfigData, so a change
    // of spelling has to cover all three.
    type.Field("Radious", &PlexaRunnerEngine::CharacterControllerConfig::Radious);
    type.Field("Height", &PlexaRunnerEngine::CharacterControllerConfig::Height);
    type.Field("Center", &PlexaRunnerEngine::CharacterControllerConfig::Center);
}

// The active flag and the time left are registered next to the configured duration, so they are
// exposed in the same way as the settings.
PLATFORM_REGISTER(PlexaRunnerEngine::InvulnerabilityConfig,
                  "PlexaRunnerEngine.InvulnerabilityConfig") {
    type.Field("IsActive", &PlexaRunnerEngine::InvulnerabilityConfig::IsActive);
    type.Field("InvulnerabilityTime",
               &PlexaRunnerEngine::InvulnerabilityConfig::InvulnerabilityTime);
    type.Field("TimeLeft", &PlexaRunnerEngine::InvulnerabilityConfig::TimeLeft);
}

// Registers the component itself, with its two own values first and then the groups.
PLATFORM_REGISTER(PlexaRunnerEngine::ControllerConfig, "PlexaRunnerEngine.ControllerConfig") {
    using PlexaRunnerEngine::ControllerConfig;
    type.Field("ControllerId", &ControllerConfig::ControllerId);
    type.Field("CanChangePlayer", &ControllerConfig::CanChangePlayer);
    // From here on each entry names a whole group. The settings inside it are described by that
    // group's own registration above, so they are not listed again.
    type.Field("MoveConfig", &ControllerConfig::MoveConfig);
    type.Field("JumpConfig", &ControllerConfig::JumpConfig);
    type.Field("FallConfig", &ControllerConfig::FallConfig);
    type.Field("RollConfig", &ControllerConfig::RollConfig);
    type.Field("WallRunConfig", &ControllerConfig::WallRunConfig);
    type.Field("AttackConfig", &ControllerConfig::AttackConfig);
    type.Field("DefenseConfig", &ControllerConfig::DefenseConfig);
    type.Field("DropConfig", &ControllerConfig::DropConfig);
    type.Field("CameraConfig", &ControllerConfig::CameraConfig);
    type.Field("CharacterControllerConfig", &ControllerConfig::CharacterControllerConfig);
    type.Field("InvulnerabilityConfig", &ControllerConfig::InvulnerabilityConfig);
}
