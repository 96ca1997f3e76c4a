#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// A flat copy of a hero controller configuration. Only its id is read, and it writes
// nothing: no data set stores it.
class ControllerConfigData : public ISerializableObject<ControllerConfigData> {
  public:
    static constexpr std::string_view TAG_THIS = "controllerconfigdata";
    static constexpr std::string_view JSON_SECTION_TAG = "characterdata";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_CANJUMP = "canjump";
    static constexpr std::string_view TAG_CANDOUBLEJUMP = "candjump";
    static constexpr std::string_view TAG_CANFLY = "canfly";
    static constexpr std::string_view TAG_JUMPHEIGHT = "jheight";
    static constexpr std::string_view TAG_JUMPVELOCITY = "jvalocity";
    static constexpr std::string_view TAG_JUMPTIME = "jtime";
    static constexpr std::string_view TAG_DOUBLEJUMPMUL = "configid";
    static constexpr std::string_view TAG_JUMPABOVE = "jabove";
    static constexpr std::string_view TAG_FALLVELOCITY = "fvelocity";
    static constexpr std::string_view TAG_FASTFALLVELOCITY = "ffvelocity";
    static constexpr std::string_view TAG_FALLHEIGHT = "fheight";
    static constexpr std::string_view TAG_DROPVELOCITY = "fdropvelocity";
    static constexpr std::string_view TAG_CANMOVE = "canmove";
    static constexpr std::string_view TAG_ZVELOCITY = "zvelocity";
    static constexpr std::string_view TAG_MAXVELOCITY = "maxvel";
    static constexpr std::string_view TAG_ACCELERATION = "acceleration";
    static constexpr std::string_view TAG_MOVESPEED = "movespeed";
    static constexpr std::string_view TAG_RUNSPEED = "runspeed";
    static constexpr std::string_view TAG_CANROLL = "canroll";
    static constexpr std::string_view TAG_ROLLDISTANCE = "rolldistance";
    static constexpr std::string_view TAG_CANWALLRUN = "canwrun";
    static constexpr std::string_view TAG_INFINITYWALLRUN = "infwrun";
    static constexpr std::string_view TAG_WRDISTANCE = "wrdistance";
    static constexpr std::string_view TAG_WRHEIGHT = "wrheight";
    static constexpr std::string_view TAG_WRJUMPSPEED = "wrjspeed";
    static constexpr std::string_view TAG_CANATTACK = "canattack";
    static constexpr std::string_view TAG_CANAVOID = "canavoid";
    static constexpr std::string_view TAG_CANROLLATTACK = "canarattack";
    static constexpr std::string_view TAG_CANJUMPATTACK = "canjattack";
    static constexpr std::string_view TAG_CANDROPATTACL = "candattack";
    static constexpr std::string_view TAG_ROLLATTACKSPEED = "rattspeed";
    static constexpr std::string_view TAG_ROLLATTACKDISTANCE = "attdistance";
    static constexpr std::string_view TAG_CANDOSKILL = "candosk";
    static constexpr std::string_view TAG_SKILLAVAILABLE = "skillava";
    static constexpr std::string_view TAG_PROJECTILEPATH = "projpath";
    static constexpr std::string_view TAG_ATTACKSPEED = "attackspeed";
    static constexpr std::string_view TAG_AFFECTEDENEMIES = "affenemies";
    static constexpr std::string_view TAG_AFFECTEDOBJ = "affobj";
    static constexpr std::string_view TAG_AFFECTEDPROJ = "affprojectile";
    static constexpr std::string_view TAG_DEFENCETIME = "deftime";
    static constexpr std::string_view TAG_CCRADIO = "ccradious";
    static constexpr std::string_view TAG_CCHEIGHT = "ccheight";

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

    using ISerializableObject<ControllerConfigData>::Deserialize;
    using ISerializableObject<ControllerConfigData>::Serialize;
    // No record for no map or an empty one; the id comes from under the tag when there is one.
    std::shared_ptr<ControllerConfigData> Deserialize(
        const nlohmann::json& objectDict) const override;
    // Empty text for no record, "{}" for any other.
    std::string Serialize(const ControllerConfigData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
