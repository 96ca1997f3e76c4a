#pragma once

#include <optional>
#include <string>

#include "game/progression/MapData.h"
#include "game/ui/base/UIBaseController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

class Map;
class MapManager;
class MapPlayerIndicator;
class UIHUDMenuController;
class UILivesController;

// The main menu's Map page: the adventure map of the next level to play (or of MapId), made
// once per map and rebuilt after a purchase. Opening the adventure selector marks the pager
// closed without hiding it. No map manager or no map record leaves the page empty (a map
// shown before goes).
class UIHUDMapController : public UIBaseController {
    PLATFORM_TYPE(UIHUDMapController, UIBaseController)

  public:
    // Empty: the map of the next level to play.
    std::string MapId;
    platform::Ref<Map> CurrentMap;
    platform::Ref<UIHUDMenuController> ParentController;
    // The map is made its first child, filling it.
    platform::Ref<platform::RectTransform> MapContent;
    platform::Ref<UILivesController> LivesController;
    // Given to the map as its player indicator when set.
    platform::Ref<MapPlayerIndicator> Indicator;
    platform::Ref<platform::RectTransform> BodyContainer;
    // The record of the map shown.
    std::optional<Vorta::MapData> MapData;
    platform::Ref<Vorta::MapManager> MapManager;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::Image> Overlay;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void ShowMapSelection();
    virtual void InstantiateMap(const Vorta::MapData& mapData);
    void AnimIn();
    void AnimOut();

  private:
    void HandleOnBuyFinished();
    const Vorta::MapData* FindMapData() const;
    void RemoveMap();
};

}  // namespace Vorta
