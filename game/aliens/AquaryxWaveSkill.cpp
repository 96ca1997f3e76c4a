/*
 * Turns one shot into three projectiles that start side by side and share one destination. The
 * shot position passed in is ignored; the start is read from the hero at the moment of the call.
 */
#include "game/aliens/AquaryxWaveSkill.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AquaryxWaveSkill, "Vorta.AquaryxWaveSkill") {}

namespace Vorta {

void AquaryxWaveSkill::ShootProjectile(platform::Vector3 /*shotPosition*/,
                                       platform::Vector3 destination) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::GameMode* mode = game ? game->CurrentGameMode() : nullptr;
    // With neither a game mode nor a hero the width is 0, and all three start at the same point.
    const float width =
        mode ? mode->TrackWidth : (PlayerController ? PlayerController->Data.TrackWidth : 0.f);
    const platform::Vector3 start = HeroPosition() + SHOT_OFFSET;
    // With a width of 3 and a start at x 7.5, the shots leave from x 7.5, 4.5 and 10.5, in that
    // order.
    for (float side : {0.f, -1.f, 1.f})
        Fire(start + platform::Vector3(side * width, 0.f, 0.f), destination);
}

}  // namespace Vorta
