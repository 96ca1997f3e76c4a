/*
 * Registers the booster component and copies its values to and from a BoosterData record, after
 * the base class helpers have dealt with the common part.
 */
#include "PlexaRunnerEngine/data/Booster.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Booster, "PlexaRunnerEngine.Booster") {
    using PlexaRunnerEngine::Booster;
    type.Field("Type", &Booster::Type);
    type.Field("Uses", &Booster::Uses);
    type.Field("Percentage", &Booster::Percentage);
    type.Field("Quantity", &Booster::Quantity);
}

namespace PlexaRunnerEngine {

// TimeDuration is not set here and FromData does not take it over, so a duration is lost when a
// record passes through the component.
std::shared_ptr<BoosterData> Booster::ToData() const {
    std::shared_ptr<BoosterData> data = ToDataObject(CreateDataInstance());
    data->Type = Type;
    data->Uses = Uses;
    data->Percentage = Percentage;
    data->Quantity = Quantity;
    return data;
}

void Booster::FromData(const std::shared_ptr<BoosterData>& data) {
    if (!data) return;
    FromDataObject(data.get());
    Type = data->Type;
    Uses = data->Uses;
    Percentage = data->Percentage;
    Quantity = data->Quantity;
}

}  // namespace PlexaRunnerEngine
