#include "PlexaRunnerEngine/enemies/DestructibleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DestructibleObject, "PlexaRunnerEngine.DestructibleObject") {
    type.Field("AttackPosition", &PlexaRunnerEngine::DestructibleObject::AttackPosition);
}
