/*
 * Clears the framebuffer and draws the world's primitive meshes as the main camera sees them, lit
 * by ambient light and one fixed directional light, then blended into fog. Draw sets up the GL
 * state and program first, because SetFrameUniforms, for values shared by the frame, and
 * DrawRenderers, for values of each object, both write to the program in use. It must run before
 * anything drawn on top, since it clears the picture. Afterwards depth test, culling and blending
 * are off, as the interface's quads need.
 */
#include "platform/window/WorldRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

// View space looks along +z, so vDepth grows ahead of the camera. Fog therefore depends on depth
// along the view direction, not on distance from the eye.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uViewProjection;
out vec3 vNormal;
out float vDepth;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vDepth = (uView * world).z;
    gl_Position = uViewProjection * world;
}
)";

// Fog modes: 0 none, 1 linear, 2 exponential, 3 exponential squared.
const char* const kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in float vDepth;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 outColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), uLightDirection), 0.0);
    vec3 lit = uColor.rgb * (uAmbient + uLightColor * diffuse);
    float d = max(vDepth, 0.0);
    float visible = 1.0;
    if (uFogMode == 1)
        visible = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 1e-5), 0.0, 1.0);
    else if (uFogMode == 2)
        visible = exp(-uFogDensity * d);
    else if (uFogMode == 3)
        visible = exp(-(uFogDensity * d) * (uFogDensity * d));
    outColor = vec4(mix(uFogColor, lit, visible), 1.0);
}
)";

// Towards the light: from above, a little to the right and in front of the run.
const Vector3 kKeyLightDirection = glm::normalize(Vector3(0.3f, 1.f, -0.6f));
// Added to the ambient light before multiplying by the object's colour: with ambient 0.2, a face
// turned straight to the light gets 0.2 + 0.8 = 1, its full colour, and one turned away gets 0.2.
const Vector3 kKeyLightColor{0.8f, 0.8f, 0.8f};
const Color kNoMaterialColor{0.5f, 0.5f, 0.5f, 1.f};

// Left-handed to match a camera looking along +z, with depth from -1 to 1 as GL clips by default.
// The orthographic size is half the height: size 5 at aspect 2 shows an area 20 wide and 10 high.
Matrix4x4 Projection(const Camera& camera, float aspect) {
    const float nearPlane = camera.nearClipPlane(), farPlane = camera.farClipPlane();
    if (camera.orthographic()) {
        const float halfHeight = camera.orthographicSize(), halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(camera.fieldOfView() * Mathf::Deg2Rad, aspect, nearPlane,
                                 farPlane);
}

// Normals follow the inverse of the scale; a zero scale keeps the normal's other parts.
glm::mat3 NormalMatrix(const Quaternion& rotation, Vector3 scale) {
    // A surface stretched by (2, 1, 1) turns its normal (1, 1, 0) into (0.5, 1, 0), still at right
    // angles to it. Axes with zero scale stay 0 here, which avoids a division by zero. The length
    // may change, so the fragment shader normalizes.
    Vector3 inverse(0.f);
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0.f) inverse[axis] = 1.f / scale[axis];
    return glm::mat3_cast(rotation) * glm::mat3(glm::scale(Matrix4x4(1.f), inverse));
}

void SetColor(GLint location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

}  // namespace

WorldRenderer::WorldRenderer() : program_("world", kVertexShader, kFragmentShader) {
    uniforms_ = Uniforms{program_.Uniform("uModel"),          program_.Uniform("uNormalMatrix"),
                         program_.Uniform("uColor"),          program_.Uniform("uView"),
                         program_.Uniform("uViewProjection"), program_.Uniform("uAmbient"),
                         program_.Uniform("uLightDirection"), program_.Uniform("uLightColor"),
                         program_.Uniform("uFogMode"),        program_.Uniform("uFogColor"),
                         program_.Uniform("uFogDensity"),     program_.Uniform("uFogStart"),
                         program_.Uniform("uFogEnd")};
}

void WorldRenderer::Draw(int pixelWidth, int pixelHeight) {
    const Camera* camera = Engine::TryCurrent() ? Camera::main() : nullptr;
    // With no engine or no main camera the frame is still cleared, to black, so the previous
    // picture doesn't linger.
    const Color sky = camera ? camera->backgroundColor() : Color{0.f, 0.f, 0.f, 1.f};
    glViewport(0, 0, pixelWidth, pixelHeight);
    glClearColor(sky.r, sky.g, sky.b, 1.f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Also keeps a zero height out of the aspect ratio below.
    if (!camera || pixelWidth <= 0 || pixelHeight <= 0) return;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Everything here is opaque, so the depth test alone settles what is in front, and renderers
    // can be drawn in whatever order they are found.
    glDisable(GL_BLEND);
    program_.Use();
    SetFrameUniforms(*camera, float(pixelWidth) / float(pixelHeight));
    DrawRenderers();
    // The last object may have been mirrored and left clockwise faces as the front; later drawing
    // gets GL's default back.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void WorldRenderer::SetFrameUniforms(const Camera& camera, float aspect) const {
    const Transform* eye = camera.transform();
    // The inverse of the camera's pose: first move the eye to the origin, then undo its rotation.
    // An unrotated camera at (0, 0, -10) sees the world's origin at depth 10. The camera's scale
    // plays no part.
    const Matrix4x4 view =
        glm::mat4_cast(Inverse(eye->rotation())) * glm::translate(Matrix4x4(1.f), -eye->position());
    const Matrix4x4 viewProjection = Projection(camera, aspect) * view;
    glUniformMatrix4fv(uniforms_.view, 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    SetColor(uniforms_.ambient, RenderSettings::ambientLight());
    glUniform3fv(uniforms_.lightDirection, 1, glm::value_ptr(kKeyLightDirection));
    glUniform3fv(uniforms_.lightColor, 1, glm::value_ptr(kKeyLightColor));
    // Fog that is switched off is sent as mode 0; otherwise the enum's numbers must match the
    // modes the fragment shader tests.
    glUniform1i(uniforms_.fogMode, RenderSettings::fog() ? int(RenderSettings::fogMode()) : 0);
    SetColor(uniforms_.fogColor, RenderSettings::fogColor());
    glUniform1f(uniforms_.fogDensity, RenderSettings::fogDensity());
    glUniform1f(uniforms_.fogStart, RenderSettings::fogStartDistance());
    glUniform1f(uniforms_.fogEnd, RenderSettings::fogEndDistance());
}

void WorldRenderer::DrawRenderers() const {
    for (const Renderer* renderer : World::Current().FindObjectsOfType<Renderer>()) {
        if (renderer->mesh() == PrimitiveMesh::None || !renderer->isActiveAndEnabled()) continue;
        const Transform* t = renderer->transform();
        const Quaternion rotation = t->rotation();
        // The signs matter below: (-1, 1, 1) has a negative product and flips the winding, while
        // (-1, -1, 1) amounts to a rotation and doesn't.
        const Vector3 scale = t->lossyScale();
        // Points are scaled first, then rotated, then moved. Built from these three parts, the
        // matrix can't carry a shear that scaled and rotated parents might produce.
        const Matrix4x4 model = glm::scale(
            glm::translate(Matrix4x4(1.f), t->position()) * glm::mat4_cast(rotation), scale);
        const glm::mat3 normals = NormalMatrix(rotation, scale);
        const Material* material = renderer->sharedMaterial();
        const Color color = material ? material->color() : kNoMaterialColor;
        glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(uniforms_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        // The shader reads only the red, green and blue of this colour and writes alpha 1, so a
        // material's alpha doesn't make an object transparent.
        glUniform4f(uniforms_.color, color.r, color.g, color.b, color.a);
        // A mirrored object turns its triangles around.
        glFrontFace(scale.x * scale.y * scale.z < 0.f ? GL_CW : GL_CCW);
        meshes_.Draw(renderer->mesh());
    }
}

}  // namespace platform
