/*
 * Registers a catalogue row under its type name, with id, path and atlas list as named fields.
 */
#include "game/ui/base/VortaPopUpData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaPopUpData, "Vorta.VortaPopUpData") {
    type.Field("PopUpType", &Vorta::VortaPopUpData::PopUpType);
    type.Field("PopUpPath", &Vorta::VortaPopUpData::PopUpPath);
    type.Field("AtlasPaths", &Vorta::VortaPopUpData::AtlasPaths);
}
