/*
 * Extends the framework's win condition with a list of enemy types and overrides its conversions
 * so that the list travels with the record.
 */
#pragma once

#include <memory>
#include <vector>

#include "PlexaRunnerEngine/data/EnemyType.h"
#include "PlexaRunnerEngine/data/WinCondition.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"

namespace Vorta {

// The game's win condition as authored on a level template.
class VortaWinCondition : public PlexaRunnerEngine::WinCondition {
    PLATFORM_TYPE(VortaWinCondition, PlexaRunnerEngine::WinCondition)

  public:
    // An empty list is converted to an empty list in the record, not to a missing value.
    std::vector<PlexaRunnerEngine::EnemyType> ValidEnemyTypes;

    std::shared_ptr<PlexaRunnerEngine::WinConditionData> ToData() const override;
    void FromData(const std::shared_ptr<PlexaRunnerEngine::WinConditionData>& data) override;
    // Gives the record type that ToData and FromData look for.
    std::shared_ptr<PlexaRunnerEngine::WinConditionData> CreateDataInstance() const override;
};

}  // namespace Vorta
