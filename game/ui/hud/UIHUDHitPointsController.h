#pragma once

#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The hero's hit points as a bar of two layers: the share the character's own defence gives
// (FillImage) and, over it, the extra its equipped defence item gives (FillImageItem).
// HitPointsPerc[k - 1] is the fill for k hit points; its length is the most the bar shows.
// Hit points above that show the full list's last entry, none or fewer show the 1-hit-point
// share. Without both images, or with an empty list, the bar is left as it is.
class UIHUDHitPointsController : public UIBaseController {
    PLATFORM_TYPE(UIHUDHitPointsController, UIBaseController)

  public:
    platform::Ref<platform::Image> FillImage;
    platform::Ref<platform::Image> FillImageItem;
    std::vector<float> HitPointsPerc;
    float CurrentHitPoints = 0.f;
    // The character's defence and its defence item's quantity.
    std::vector<float> DividedHitPoints;
    float MaxHitPoints = 0.f;

    void Init(bool forceLoad) override;
    void InitControllers(bool /*forceLoad*/) override {}
    void BindEvents() override;
    void UnBindEvents() override;
    void LateUpdate() override;
    virtual void UpdateAction(float deltaTime);
    virtual void UpdateHitPointsCounter();
    virtual void HandleOnHitPointLost(int hitPointsLeft);

  private:
    // The hero's hit points and the character's defence split, read again.
    void ReadHitPoints();
    // The entry for `hitPoints`, held within the list.
    float ShareOf(int hitPoints) const;
};

}  // namespace Vorta
