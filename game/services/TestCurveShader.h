#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace Vorta {

// Key M sets the track-bending parameters on its materials (every material at the root of
// the packaged resources when none is listed); only in a debug build.
class TestCurveShader : public platform::Behaviour {
    PLATFORM_TYPE(TestCurveShader, platform::Behaviour)

  public:
    float XFactor = 0.f;
    float YFactor = 0.f;
    float Distance = 0.f;
    std::vector<platform::Ref<platform::Material>> MaterialList;

    void Update() override;
};

}  // namespace Vorta
