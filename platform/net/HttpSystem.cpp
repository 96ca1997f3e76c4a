/*
 * Chooses at engine start whether BeforeFrame() blocks on outstanding requests or only pumps them,
 * and keeps that choice for later frames.
 */
#include "platform/net/HttpSystem.h"

#include "platform/loop/Engine.h"
#include "platform/net/Http.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(HttpSystem, -1000);

void HttpSystem::OnEngineStart(Engine& engine) {
    waitForReplies_ = engine.options().headless;
}

void HttpSystem::BeforeFrame() {
    if (waitForReplies_)
        Http::WaitForInFlight();
    else
        Http::Pump();
}

}  // namespace platform
