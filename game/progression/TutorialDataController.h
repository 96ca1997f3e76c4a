/*
 * Tells the inherited data controller which packaged asset holds the tutorials and which JSON tag
 * they sit under.
 */
#pragma once

#include <string>

#include "game/flow/VortaDataController.h"

namespace Vorta {

// Data kind 9: the in-run tutorials, packaged and read-only.
class TutorialDataController : public VortaDataController {
    PLATFORM_TYPE(TutorialDataController, VortaDataController)

  public:
    static constexpr const char* JSON_ASSET_PATH = "GameData/tutorialsdata";
    static constexpr const char* PREFABS_BASE_PATH = "Tutorials/";

    std::string GetDefaultDataAssetPath() const override { return JSON_ASSET_PATH; }
    // Same text as TutorialListData::TAG_THIS, the key the reader looks for.
    std::string GetJsonTag() const override { return "tutorials"; }
};

}  // namespace Vorta
