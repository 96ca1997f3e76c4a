#pragma once

#include <memory>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace PlexaRunnerEngine {
class GameCharacter;
class ItemData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// The badge of the item equipped on the alien in play, shown from the start of its
// transformation to its end. An alien without an item shows no badge; an item whose picture
// is not in the items atlas leaves the previous picture.
class UIHUDCollectibleItemController : public UIWindowController {
    PLATFORM_TYPE(UIHUDCollectibleItemController, UIWindowController)

  public:
    static constexpr const char* ANIM_TRIGGER_IN = "in";
    static constexpr const char* ANIM_TRIGGER_OUT = "out";

    platform::Ref<platform::Image> ItemImage;

    void BindEvents() override;
    void UnBindEvents() override;
    virtual void HandleOnTransformationStart(PlexaRunnerEngine::GameCharacter* character);
    virtual void HandleOnTransformationEnds(PlexaRunnerEngine::GameCharacter* character);
    virtual void SetItemEquipableImage(const std::shared_ptr<PlexaRunnerEngine::ItemData>& item);
    void ShowContainer(bool show);
};

}  // namespace Vorta
