#pragma once

#include <memory>

#include "platform/ui/Image.h"

namespace PlexaRunnerEngine {
class ItemData;
class PlayerCharacterLevelData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// The picture of an alien's equipped item, shared by the portraits and the alien screen: the
// image is shown only while the alien carries an item, and shows that item's sprite of the
// Items atlas. An item the catalogue lacks (or one without a picture) keeps the previous
// sprite.
class EquippedItemImage {
  public:
    EquippedItemImage() = delete;

    // The equipped item's record; none without an item or a catalogue record.
    static std::shared_ptr<PlexaRunnerEngine::ItemData> Show(
        platform::Image* image, const PlexaRunnerEngine::PlayerCharacterLevelData* alien);
};

}  // namespace Vorta
