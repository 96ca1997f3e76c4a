/*
 * Exposes the atlas choice and its on-demand flag to the platform's type system by name.
 */
#include "game/services/LoaderSpriteAtlas.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::LoaderSpriteAtlas, "Vorta.LoaderSpriteAtlas") {
    type.Field("Atlas", &Vorta::LoaderSpriteAtlas::Atlas);
    type.Field("OnDemand", &Vorta::LoaderSpriteAtlas::OnDemand);
}
