/*
 * Copies the whole packaged tree first, then each overlay in list order, so where two overlays
 * hold the same file the later one wins.
 */
#include "game/track/ResourcesCopy.h"

namespace Vorta::testing {

ResourcesCopy::ResourcesCopy(std::initializer_list<std::filesystem::path> overlays) {
    using std::filesystem::copy_options;
    std::filesystem::copy(VORTA_TEST_RESOURCES, folder_.Path(), copy_options::recursive);
    for (const auto& overlay : overlays)
        std::filesystem::copy(overlay, folder_.Path(),
                              copy_options::recursive | copy_options::overwrite_existing);
}

}  // namespace Vorta::testing
