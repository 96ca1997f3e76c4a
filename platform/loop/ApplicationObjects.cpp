/*
 * Registers the object store with the engines and looks it up in the current one.
 */
#include "platform/loop/ApplicationObjects.h"

#include "platform/loop/Engine.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(ApplicationObjects, 2000);

ApplicationObjects* ApplicationObjects::Current() {
    Engine* engine = Engine::TryCurrent();
    // Also null while a new engine is still creating the systems ordered before this one; Get then
    // returns an object that isn't kept.
    return engine ? engine->GetSystem<ApplicationObjects>() : nullptr;
}

}  // namespace platform
