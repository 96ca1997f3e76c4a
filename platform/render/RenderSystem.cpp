/*
 * Finds the running engine's render state and, on each render step, moves the particle systems and
 * then the trails forward.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(RenderSystem, 500);

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::OnRender() {
    const float deltaTime = Time::deltaTime();
    World& world = World::Current();
    world.ForEachObjectOfType<ParticleSystem>(
        [&](ParticleSystem* particles) { particles->Advance(deltaTime); });
    // Trails take no delta: they stamp their points with Time::time() and compare those stamps
    // with the current time.
    world.ForEachObjectOfType<TrailRenderer>([](TrailRenderer* trail) { trail->Advance(); });
}

}  // namespace platform
