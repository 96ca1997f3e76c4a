/*
 * Exposes the fields of a skybox entry to the platform's type system by name.
 */
#include "game/services/SkyboxData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SkyboxData, "Vorta.SkyboxData") {
    type.Field("Type", &Vorta::SkyboxData::Type);
    type.Field("Path", &Vorta::SkyboxData::Path);
    type.Field("Offset", &Vorta::SkyboxData::Offset);
}
