#include "game/track/BossHurtButtonTrigger.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossHurtButtonTrigger, "Vorta.BossHurtButtonTrigger") {
    type.Field("Index", &Vorta::BossHurtButtonTrigger::Index);
}
