/*
 * Lets an environment id be set on a scene object and exchanged with its data record through the
 * shared component interface.
 */
#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/track/EnvironmentData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// The authored twin of an environment record.
class Environment : public platform::Behaviour, public ISerializableComponent<EnvironmentData> {
    PLATFORM_TYPE(Environment, platform::Behaviour)

  public:
    std::string Id;

    // Builds a new record on each call, so later changes to the component do not reach it.
    std::shared_ptr<EnvironmentData> ToData() const override;
    void FromData(const std::shared_ptr<EnvironmentData>& data) override;
    std::shared_ptr<EnvironmentData> CreateDataInstance() const override;
};

}  // namespace PlexaRunnerEngine
