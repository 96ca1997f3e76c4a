/*
 * Copies the id between the component and its plain data record, in both directions.
 */
#include "PlexaRunnerEngine/track/Environment.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Environment, "PlexaRunnerEngine.Environment") {
    type.Field("Id", &PlexaRunnerEngine::Environment::Id);
}

namespace PlexaRunnerEngine {

std::shared_ptr<EnvironmentData> Environment::ToData() const {
    // Goes through the virtual factory, so a derived class can supply its own record type.
    auto data = CreateDataInstance();
    data->Id = Id;
    return data;
}

void Environment::FromData(const std::shared_ptr<EnvironmentData>& data) {
    // A null record leaves the current id unchanged.
    if (data) Id = data->Id;
}

std::shared_ptr<EnvironmentData> Environment::CreateDataInstance() const {
    return std::make_shared<EnvironmentData>();
}

}  // namespace PlexaRunnerEngine
