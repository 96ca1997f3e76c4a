/*
 * Registers the skill's type and adds no fields to it.
 */
#include "game/aliens/CrystallorShootCharacterSkill.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CrystallorShootCharacterSkill, "Vorta.CrystallorShootCharacterSkill") {}
