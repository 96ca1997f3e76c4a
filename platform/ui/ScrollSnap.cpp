/*
 * Pages the content of a scroll view by measuring rather than by storing page positions: the
 * offset that would centre a page is worked out from the transforms whenever it is needed. A
 * released drag picks a page and hands it to GoToScreen, which makes it the current page and
 * either jumps there or sets the moving flag. While that flag is set, Update closes the remaining
 * gap frame by frame, and starting a drag clears it so that the finger wins.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vectors.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {

// Closer than this (canvas units) the movement has arrived.
constexpr float kArrival = 0.5f;

// The middle is taken from the local rect and then transformed, so the result is in the same space
// as position() and the centres of objects with different parents can be subtracted.
Vector3 CentreOf(const Transform& transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    if (!rect) return transform.position();
    const Rect r = rect->rect();
    return rect->TransformPoint(Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f));
}

}  // namespace

template <>
void UiFields::Describe(TypeBuilder<ScrollSnap>& type) {
    type.Field("startingScreen", &ScrollSnap::startingScreen_);
    type.Field("transitionSpeed", &ScrollSnap::transitionSpeed_);
    type.Field("fastSwipeThreshold", &ScrollSnap::fastSwipeThreshold_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::ScrollSnap, "ScrollSnap") {
    platform::UiFields::Describe(type);
}

namespace platform {

int ScrollSnap::pageCount() const {
    const ScrollRect* scroll = Scroll();
    return scroll && scroll->content() ? scroll->content()->childCount() : 0;
}

void ScrollSnap::GoToScreen(int page, bool animated) {
    const int count = pageCount();
    if (count == 0) {
        Log::Warning("[ScrollSnap] " + name() + " has no pages to go to");
        return;
    }
    page = std::clamp(page, 0, count - 1);
    // Set before the notice goes out, so a listener already sees the right isMoving(). A jump also
    // cancels a movement still under way.
    moving_ = animated;
    if (page != currentPage_) {
        currentPage_ = page;
        onPageChanged.Raise(page);
    }
    if (animated) return;
    MoveContentBy(OffsetTo(page).value_or(Vector2(0.f)));
    onPageMoved.Raise(this, page);
}

void ScrollSnap::OnBeginDrag(PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled()) return;
    moving_ = false;
    // This is the page last chosen, even if the content had not yet arrived there when the finger
    // took hold.
    dragStartPage_ = currentPage_;
}

void ScrollSnap::OnDrag(PointerEventData& /*eventData*/) {
    moving_ = false;
}

void ScrollSnap::OnEndDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || pageCount() == 0) return;
    int page = NearestPage();
    const Vector2 swipe = eventData.position - eventData.pressPosition;
    // Pages run left to right, or top to bottom: the next one lies against the finger.
    const float towardsNext = IsHorizontal() ? -swipe.x : swipe.y;
    // The extra turn applies only when the drag has not reached another page by itself; otherwise
    // one swipe could turn two. Horizontally, a swipe from x 500 to 380 gives 120, which passes a
    // threshold of 100 and adds one page. Going past either end is left to the clamp in
    // GoToScreen.
    if (page == dragStartPage_ && std::abs(towardsNext) >= fastSwipeThreshold_)
        page += towardsNext > 0.f ? 1 : -1;
    GoToScreen(page, true);
}

void ScrollSnap::Start() {
    if (pageCount() == 0) return;
    currentPage_ = std::clamp(startingScreen_, 0, pageCount() - 1);
    MoveContentBy(OffsetTo(currentPage_).value_or(Vector2(0.f)));
}

void ScrollSnap::Update() {
    if (!moving_) return;
    const auto offset = OffsetTo(currentPage_);
    // The page may have gone while the content was moving; the movement then ends without an
    // arrival notice.
    if (!offset) {
        moving_ = false;
        return;
    }
    if (Magnitude(*offset) > kArrival) {
        // At speed 7.5 a frame of 0.02 s covers 0.15 of what remains. The clamp keeps a long frame
        // from overshooting, and since each step shrinks with the distance, only the arrival
        // threshold ends the movement.
        MoveContentBy(*offset * Mathf::Clamp01(transitionSpeed_ * Time::unscaledDeltaTime()));
        return;
    }
    MoveContentBy(*offset);
    moving_ = false;
    onPageMoved.Raise(this, currentPage_);
}

ScrollRect* ScrollSnap::Scroll() const {
    return GetComponent<ScrollRect>();
}

bool ScrollSnap::IsHorizontal() const {
    const ScrollRect* scroll = Scroll();
    return !scroll || scroll->horizontal();
}

std::optional<Vector2> ScrollSnap::OffsetTo(int page) const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll ? scroll->content() : nullptr;
    const RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (!content || !view || page < 0 || page >= content->childCount()) return std::nullopt;
    // View minus page is the way the content must travel. It is converted to the parent's space
    // because it is added to the content's anchored position.
    Vector3 offset = CentreOf(*view) - CentreOf(*content->GetChild(page));
    if (content->parent()) offset = content->parent()->InverseTransformVector(offset);
    return IsHorizontal() ? Vector2(offset.x, 0.f) : Vector2(0.f, offset.y);
}

int ScrollSnap::NearestPage() const {
    int nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (int page = 0; page < pageCount(); ++page) {
        // A page that cannot be measured gets a distance no smaller than the best so far, so it
        // cannot win. Ties go to the lower index.
        const float distance = Magnitude(OffsetTo(page).value_or(Vector2(best)));
        if (distance < best) {
            best = distance;
            nearest = page;
        }
    }
    return nearest;
}

void ScrollSnap::MoveContentBy(Vector2 offset) {
    ScrollRect* scroll = Scroll();
    if (RectTransform* content = scroll ? scroll->content() : nullptr)
        content->SetAnchoredPosition(content->anchoredPosition() + offset);
}

}  // namespace platform
