/*
 * Registers the three fields of a page entry with the type system under the name
 * "Vorta.StoryPageData".
 */
#include "game/progression/StoryPageData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::StoryPageData, "Vorta.StoryPageData") {
    type.Field("Path", &Vorta::StoryPageData::Path);
    type.Field("Prefab", &Vorta::StoryPageData::Prefab);
    type.Field("IsPrefab", &Vorta::StoryPageData::IsPrefab);
}
