/*
 * Registers the two button states by name and number during static initialisation, before they are
 * looked up.
 */
#include "game/ui/hud/BossHitButtonState.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool bossHitButtonStateRegistered =
    platform::RegisterEnum<Vorta::BossHitButtonState>("Vorta.BossHitButtonState",
                                                      {{"On", 0}, {"Off", 1}});

}  // namespace
