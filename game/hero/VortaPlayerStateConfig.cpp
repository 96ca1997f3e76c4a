/*
 * Registers the state settings with the type system, each under a text name bound to its member.
 */
#include "game/hero/VortaPlayerStateConfig.h"

#include "platform/core/TypeBuilder.h"

// The names are plain strings: renaming a member does not change them, and whatever looks a field
// up by name depends on this spelling.
PLATFORM_REGISTER(Vorta::VortaPlayerStateConfig, "Vorta.VortaPlayerStateConfig") {
    using Vorta::VortaPlayerStateConfig;
    type.Field("UseWithSkill", &VortaPlayerStateConfig::UseWithSkill);
    type.Field("UseOnlyWithFixedCharacters", &VortaPlayerStateConfig::UseOnlyWithFixedCharacters);
    type.Field("FixedCharacterIdList", &VortaPlayerStateConfig::FixedCharacterIdList);
    type.Field("TweakConfigParameters", &VortaPlayerStateConfig::TweakConfigParameters);
    type.Field("IsValidStateToTranform", &VortaPlayerStateConfig::IsValidStateToTranform);
    type.Field("IsValidStateToBackToKade", &VortaPlayerStateConfig::IsValidStateToBackToKade);
}
