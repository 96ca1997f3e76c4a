#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// A flat copy of a hero controller configuration. Only its id is read, and it writes
// nothing: no data set stores it.
class ControllerConfigData : public ISerializableObject<ControllerConfigData> {
  public:
    static constexpr std::string_view TAG_THIS = "controllerconfigdata";
    static constexpr std::string_view JSON_SECTION_TAG = "characterdata";

    std::string ControllerId;
    bool CanJump = false;
    bool CanDoubleJump = false;
    bool CanFly = false;
    float JumpHeight = 0.f;
    float JumpVelocity = 0.f;
    float JumpTime = 0.f;
    float DoubleJumpMultiplier = 0.f;
    float JumpAfterAboveAttackMultiplier = 0.f;
    float FallVelocity = 0.f;
    float FastFallVelocity = 0.f;
    float FallHeight = 0.f;
    float DropVelocity = 0.f;
    bool CanMove = false;
    float ZVelocity = 0.f;
    float MaxVelocity = 0.f;
    float Acceleration = 0.f;
    float MoveSpeed = 0.f;
    float RunSpeed = 0.f;
    bool CanRoll = false;
    float RollDistance = 0.f;
    bool CanWallRun = false;
    bool InfiniteWallRun = false;
    float WallRunDistance = 0.f;
    float WallRunHeight = 0.f;
    float JumpSpeed = 0.f;
    bool AvoidAttack = false;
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
    bool AffectedByEnemies = false;
    bool AffectedByProjectiles = false;
    bool AffectedByObstacles = false;
    bool DestroyCollidedObject = false;
    float DefendingTime = 0.f;
    float Radious = 0.f;
    float Height = 0.f;

    // What is read; the written form stays "{}".
    static constexpr std::tuple FIELDS{RecordField{"id", &ControllerConfigData::ControllerId}};

    using ISerializableObject<ControllerConfigData>::Deserialize;
    using ISerializableObject<ControllerConfigData>::Serialize;
    // No record for no map or an empty one; the id comes from under the tag when there is one.
    std::shared_ptr<ControllerConfigData> Deserialize(
        const nlohmann::json& objectDict) const override;
    // Empty text for no record, "{}" for any other.
    std::string Serialize(const ControllerConfigData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
