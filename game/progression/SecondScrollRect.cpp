/*
 * Shares one drag gesture between the map's own scroll view and an outer one, and scrolls the map
 * to the player's base. OnBeginDrag decides once who gets the gesture and keeps the choice in
 * scrollOther, which OnDrag and OnEndDrag follow. Independently of drags, each enabling starts a
 * routine that calls FocusOnIndicator after a short delay.
 */
#include "game/progression/SecondScrollRect.h"

#include <cmath>

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/progression/MapBase.h"
#include "game/progression/MapPlayerIndicator.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SecondScrollRect, "Vorta.SecondScrollRect") {
    type.Field("OtherScrollRect", &Vorta::SecondScrollRect::OtherScrollRect);
    type.Field("SectionPager", &Vorta::SecondScrollRect::SectionPager);
    type.Field("MaskTransform", &Vorta::SecondScrollRect::MaskTransform);
    type.Field("content", &Vorta::SecondScrollRect::content);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

void SecondScrollRect::Awake() {
    _myScrollRect = GetComponent<platform::ScrollRect>();
    Indicator = GetComponentInChildren<MapPlayerIndicator>(true);
    const platform::ScrollRect* own = _myScrollRect.Get();
    if (!own) return;
    // The outer view is taken to scroll across the own one: a vertical own view passes on
    // horizontal drags, any other passes on vertical ones. An own view with both directions counts
    // as vertical.
    scrollOtherHorizontally = own->vertical();
    if (own->horizontal() && own->vertical())
        Debug::Log(
            "You have added the SecondScrollRect to a scroll view that already has both "
            "directions selected");
    if (const platform::ScrollRect* other = OtherScrollRect.Get()) {
        if (scrollOtherHorizontally && !other->horizontal())
            Debug::Log("The other scroll rect doesnt support scrolling horizontally");
        if (!scrollOtherHorizontally && !other->vertical())
            Debug::Log("The other scroll rect doesnt support scrolling vertically");
    }
}

void SecondScrollRect::OnEnable() {
    StartRoutine(FocusLater());
}

platform::Routine SecondScrollRect::FocusLater() {
    co_await platform::WaitForSeconds{kFocusDelay};
    FocusOnIndicator();
}

void SecondScrollRect::OnBeginDrag(platform::PointerEventData& eventData) {
    const float dx = std::abs(eventData.position.x - eventData.pressPosition.x);
    const float dy = std::abs(eventData.position.y - eventData.pressPosition.y);
    // For a vertical own view, a move of 12 across and 5 up goes to the outer view, while 8 and 8
    // stays here.
    if (scrollOtherHorizontally ? !(dx > dy) : !(dx < dy)) return;
    scrollOther = true;
    // Switched off so that the own view does not scroll with the same drag; OnEndDrag switches it
    // on again.
    if (_myScrollRect) _myScrollRect->SetEnabled(false);
    if (OtherScrollRect) OtherScrollRect->OnBeginDrag(eventData);
    if (SectionPager) SectionPager->OnBeginDrag(eventData);
}

void SecondScrollRect::OnEndDrag(platform::PointerEventData& eventData) {
    // A drag that stayed with the own view was never announced to the outer view or the pager, so
    // its end is not passed on either.
    if (!scrollOther) return;
    scrollOther = false;
    if (_myScrollRect) _myScrollRect->SetEnabled(true);
    if (OtherScrollRect) OtherScrollRect->OnEndDrag(eventData);
    if (SectionPager) SectionPager->OnEndDrag(eventData);
}

void SecondScrollRect::OnDrag(platform::PointerEventData& eventData) {
    if (!scrollOther) return;
    if (OtherScrollRect) OtherScrollRect->OnDrag(eventData);
    if (SectionPager) SectionPager->OnDrag(eventData);
}

void SecondScrollRect::FocusOnIndicator() {
    // A map placed after this view was created brings its indicator later.
    if (!Indicator) Indicator = GetComponentInChildren<MapPlayerIndicator>(true);
    platform::ScrollRect* view = _myScrollRect.Get();
    const MapPlayerIndicator* indicator = Indicator.Get();
    const MapBase* base = indicator ? indicator->TargetBase.Get() : nullptr;
    // The content field takes precedence over the scroll view's own content.
    const platform::RectTransform* scrolled = content ? content.Get()
                                              : view  ? view->content()
                                                      : nullptr;
    if (!view || !base || !MaskTransform || !scrolled) return;
    const platform::Transform& space = *view->transform();
    // Both centres are brought into the view's local space, so that their distance is in the same
    // units as the rect heights below. A positive y means that the base lies below the mask's
    // centre.
    const platform::Vector3 d = GetWorldPointInWidget(space, GetWidgetWorldPoint(*MaskTransform)) -
                                GetWorldPointInWidget(space, CentreOf(*base->transform()));
    const float travel = scrolled->rect().height - view->viewRect()->rect().height;
    // A map that fits the view has nowhere to scroll.
    if (travel == 0.f) return;
    // The normalized position runs from 0 to 1 over the travel. With content 3000 high in a view
    // of 1000 the travel is 2000, so a base 500 below the mask's centre gives a step of 0.25 and
    // moves the position from 0.6 to 0.35.
    const float step = d.y / travel;
    // Clamping would not repair a NaN, so the view keeps its position instead.
    if (!std::isfinite(step)) return;
    platform::Vector2 position = view->normalizedPosition() - platform::Vector2(0.f, step);
    // Near the content's ends the base therefore stays off centre; an unrestricted view may go
    // past them.
    if (view->movementType() != platform::ScrollRect::MovementType::Unrestricted)
        position = glm::clamp(position, platform::Vector2(0.f), platform::Vector2(1.f));
    view->SetNormalizedPosition(position);
}

platform::Vector3 SecondScrollRect::GetWidgetWorldPoint(const platform::RectTransform& rect) {
    const platform::Rect area = rect.rect();
    const platform::Vector2 pivot = rect.pivot();
    // The local position is that of the pivot, so the centre lies off it by the pivot's distance
    // from 0.5. A 200 by 100 rect with pivot (0, 1) has its centre at +100, -50 from there.
    const platform::Vector3 local =
        rect.localPosition() +
        platform::Vector3((0.5f - pivot.x) * area.width, (0.5f - pivot.y) * area.height, 0.f);
    const platform::Transform* parent = rect.parent();
    // The local position is relative to the parent; without a parent it is already in world space.
    return parent ? parent->TransformPoint(local) : local;
}

platform::Vector3 SecondScrollRect::GetWorldPointInWidget(const platform::Transform& rect,
                                                          platform::Vector3 worldPoint) {
    return rect.InverseTransformPoint(worldPoint);
}

platform::Vector3 SecondScrollRect::CentreOf(const platform::Transform& target) {
    // A rect's position is its pivot, which need not be its centre; a plain transform has only its
    // position.
    if (const auto* rect = dynamic_cast<const platform::RectTransform*>(&target))
        return GetWidgetWorldPoint(*rect);
    return target.position();
}

}  // namespace Vorta
