#include "game/enemies/BossControllerData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossControllerData, "Vorta.BossControllerData") {
    type.Field("Lives", &Vorta::BossControllerData::Lives);
}
