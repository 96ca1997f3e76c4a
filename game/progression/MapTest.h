#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// A diagnostic: some seconds after it starts, shows one map under its own object, set up for
// the current player. An unknown map shows nothing.
class MapTest : public platform::Behaviour {
    PLATFORM_TYPE(MapTest, platform::Behaviour)

  public:
    float TimeToShow = 3.f;
    std::string MapId = "0";

    void Start() override;

  private:
    platform::Routine ShowMap();
};

}  // namespace Vorta
