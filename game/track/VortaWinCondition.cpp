/*
 * Converts a template's win condition to and from its data record. In both directions the base
 * goes first, then the enemy types are carried over, as enum values here and as plain integers in
 * the record.
 */
#include "game/track/VortaWinCondition.h"

#include "game/track/VortaWinConditionData.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaWinCondition, "Vorta.VortaWinCondition") {
    type.Field("ValidEnemyTypes", &Vorta::VortaWinCondition::ValidEnemyTypes);
}

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::WinConditionData> VortaWinCondition::ToData() const {
    auto data = WinCondition::ToData();
    // A record of another type has no place for the enemy types and is returned as the base made
    // it.
    if (auto* condition = dynamic_cast<VortaWinConditionData*>(data.get())) {
        std::vector<int> types;
        for (auto type : ValidEnemyTypes) types.push_back(static_cast<int>(type));
        condition->ValidEnemyTypes = std::move(types);
    }
    return data;
}

void VortaWinCondition::FromData(const std::shared_ptr<PlexaRunnerEngine::WinConditionData>& data) {
    WinCondition::FromData(data);
    const auto* condition = dynamic_cast<const VortaWinConditionData*>(data.get());
    if (!condition) return;
    // Cleared only after the type check: a record of another type leaves the list alone, while a
    // game record without a list empties it.
    ValidEnemyTypes.clear();
    for (int type : condition->ValidEnemyTypes.value_or(std::vector<int>{}))
        ValidEnemyTypes.push_back(static_cast<PlexaRunnerEngine::EnemyType>(type));
}

std::shared_ptr<PlexaRunnerEngine::WinConditionData> VortaWinCondition::CreateDataInstance() const {
    return std::make_shared<VortaWinConditionData>();
}

}  // namespace Vorta
