/*
 * Registers the store component together with its authored list of items.
 */
#include "PlexaRunnerEngine/data/Store.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Store, "PlexaRunnerEngine.Store") {
    type.Field("StoreItems", &PlexaRunnerEngine::Store::StoreItems);
}
