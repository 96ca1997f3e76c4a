/*
 * Registers the spawner under its name with no fields or methods of its own.
 */
#include "game/track/DailyChallengeCollectibleSpawner.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DailyChallengeCollectibleSpawner,
                  "Vorta.DailyChallengeCollectibleSpawner") {}
