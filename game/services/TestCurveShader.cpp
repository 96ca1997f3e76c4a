/*
 * Copies three factors set on the component into the shader parameters of a list of materials when
 * M is pressed.
 */
#include "game/services/TestCurveShader.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

PLATFORM_REGISTER(Vorta::TestCurveShader, "Vorta.TestCurveShader") {
    using Vorta::TestCurveShader;
    type.Field("XFactor", &TestCurveShader::XFactor);
    type.Field("YFactor", &TestCurveShader::YFactor);
    type.Field("Distance", &TestCurveShader::Distance);
    type.Field("MaterialList", &TestCurveShader::MaterialList);
}

namespace Vorta {

void TestCurveShader::Update() {
    if (!PlexaRunnerEngine::Debug::isDebugBuild() || !platform::Input::GetKeyDown("m")) return;
    // Materials found on one press stay in the list, so later presses reuse them instead of
    // loading again.
    if (MaterialList.empty())
        for (platform::Material* material : platform::Resources::LoadAll<platform::Material>(""))
            MaterialList.emplace_back(material);
    for (const platform::Ref<platform::Material>& material : MaterialList) {
        // A listed reference may be empty; skipping it lets the remaining materials still be set.
        if (!material) continue;
        // These strings must match the property names the shader declares.
        material->SetFloat("_X_factor", XFactor);
        material->SetFloat("_Y_factor", YFactor);
        material->SetFloat("_VectorDist", Distance);
    }
}

}  // namespace Vorta
