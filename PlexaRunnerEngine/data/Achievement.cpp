/*
 * Copies an authored achievement to and from its data record. The base class helpers handle the
 * common part, then the kind and prize id are copied by hand, so a new field needs a line in both
 * directions.
 */
#include "PlexaRunnerEngine/data/Achievement.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Achievement, "PlexaRunnerEngine.Achievement") {
    type.Field("Type", &PlexaRunnerEngine::Achievement::Type);
    type.Field("PrizeId", &PlexaRunnerEngine::Achievement::PrizeId);
}

namespace PlexaRunnerEngine {

std::shared_ptr<AchievementData> Achievement::ToData() const {
    std::shared_ptr<AchievementData> data = ToDataObject(CreateDataInstance());
    data->Type = Type;
    data->PrizeId = PrizeId;
    return data;
}

void Achievement::FromData(const std::shared_ptr<AchievementData>& data) {
    // A null record leaves the component unchanged.
    if (!data) return;
    FromDataObject(data.get());
    Type = data->Type;
    PrizeId = data->PrizeId;
}

}  // namespace PlexaRunnerEngine
