#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"

namespace Vorta {

class MapPlayerIndicator;

// Sits on the map's scroll view inside the menu's paging section view. A drag that starts more
// across the own view's direction than along it goes to the outer view and its pager for its
// whole length, the own view switched off meanwhile; equal distances stay with the own view.
// Enabled, it scrolls the map so the indicator's base is centred in the mask, within the
// content's ends. Focusing needs an indicator on a base, a scroll view and a mask, and leaves
// the view as it is when the content is no taller than the view.
class SecondScrollRect : public platform::Behaviour,
                         public platform::IBeginDragHandler,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
    PLATFORM_TYPE(SecondScrollRect, platform::Behaviour)

  public:
    platform::Ref<platform::ScrollRect> OtherScrollRect;
    platform::Ref<platform::ScrollSnap> SectionPager;
    platform::Ref<platform::RectTransform> MaskTransform;
    platform::Ref<platform::RectTransform> content;

    platform::Ref<platform::ScrollRect> _myScrollRect;
    bool scrollOther = false;
    bool scrollOtherHorizontally = false;
    platform::Ref<MapPlayerIndicator> Indicator;

    void Awake() override;
    void OnEnable() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;

    void FocusOnIndicator();
    // The rect's centre in world space.
    static platform::Vector3 GetWidgetWorldPoint(const platform::RectTransform& rect);
    static platform::Vector3 GetWorldPointInWidget(const platform::Transform& rect,
                                                   platform::Vector3 worldPoint);

  private:
    static constexpr float kFocusDelay = 0.1f;

    platform::Routine FocusLater();
    // The target base's centre: its rect's when it has one.
    static platform::Vector3 CentreOf(const platform::Transform& target);
};

}  // namespace Vorta
