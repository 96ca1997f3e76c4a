#pragma once

#include <string>

#include "game/progression/StoryPage.h"
#include "platform/core/Ref.h"

namespace Vorta {

// One page of a story: a direct template reference, else its name below "Story/Pages/".
struct StoryPageData {
    std::string Path;
    platform::Ref<StoryPage> Prefab;
    bool IsPrefab = false;
};

}  // namespace Vorta
