/*
 * Gathers the hero's settings into one component, with a name and a player-change switch beside
 * eleven groups. The groups are held by value, so every component owns its settings and changing
 * one does not affect another. The component has no logic of its own.
 */
#pragma once

#include <string>

#include "PlexaRunnerEngine/data/AttackConfig.h"
#include "PlexaRunnerEngine/data/CameraConfig.h"
#include "PlexaRunnerEngine/data/CharacterControllerConfig.h"
#include "PlexaRunnerEngine/data/DefenseConfig.h"
#include "PlexaRunnerEngine/data/DropConfig.h"
#include "PlexaRunnerEngine/data/FallConfig.h"
#include "PlexaRunnerEngine/data/InvulnerabilityConfig.h"
#include "PlexaRunnerEngine/data/JumpConfig.h"
#include "PlexaRunnerEngine/data/MoveConfig.h"
#include "PlexaRunnerEngine/data/RollConfig.h"
#include "PlexaRunnerEngine/data/WallRunConfig.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// The hero controller's configuration on the hero and on each character's configuration
// template: what the hero can do and how fast, group by group.
class ControllerConfig : public platform::Behaviour {
    PLATFORM_TYPE(ControllerConfig, platform::Behaviour)

  public:
    // Placeholder text, not an empty id, so testing for emptiness does not reveal an unset name.
    std::string ControllerId = "Controller name";
    bool CanChangePlayer = true;
    // The types are written with their namespace because each member has the same name as its
    // type, which would otherwise change the meaning of the bare name inside the class.
    PlexaRunnerEngine::MoveConfig MoveConfig;
    PlexaRunnerEngine::JumpConfig JumpConfig;
    PlexaRunnerEngine::FallConfig FallConfig;
    PlexaRunnerEngine::RollConfig RollConfig;
    PlexaRunnerEngine::WallRunConfig WallRunConfig;
    PlexaRunnerEngine::AttackConfig AttackConfig;
    PlexaRunnerEngine::DefenseConfig DefenseConfig;
    PlexaRunnerEngine::DropConfig DropConfig;
    PlexaRunnerEngine::CameraConfig CameraConfig;
    PlexaRunnerEngine::CharacterControllerConfig CharacterControllerConfig;
    PlexaRunnerEngine::InvulnerabilityConfig InvulnerabilityConfig;
};

}  // namespace PlexaRunnerEngine
