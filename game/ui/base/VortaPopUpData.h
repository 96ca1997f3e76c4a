#pragma once

#include <string>
#include <vector>

#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Ref.h"
#include "platform/ui/SpriteAtlas.h"

namespace Vorta {

// One row of the game's pop-up catalogue. The path is appended as it stands to the pop-ups
// folder, so it begins with its own "/".
struct VortaPopUpData {
    VortaPopUpType PopUpType = VortaPopUpType::Main;
    std::string PopUpPath;
    std::vector<platform::Ref<platform::SpriteAtlas>> AtlasPaths;

    // Rows order by id.
    bool operator<(const VortaPopUpData& other) const { return PopUpType < other.PopUpType; }
};

}  // namespace Vorta
