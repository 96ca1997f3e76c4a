/*
 * Registers the page's cell entry and binds its template path.
 */
#include "game/progression/StoryCellData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryCellData, "Vorta.StoryCellData") {
    type.Field("Path", &Vorta::StoryCellData::Path);
}
