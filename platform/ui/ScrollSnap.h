#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/loop/Event.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace platform {

class ScrollRect;
struct UiFields;

// A paging control on a scroll view's object: the pages are the children of the scroll
// view's content, and it brings one page at a time to the centre of the view, along the
// view's axis (horizontal when it scrolls horizontally, else vertical). It starts on the
// starting screen. GoToScreen moves to a page at once or over the following frames (in
// unscaled time, so a paused game still pages). A drag released nearer another page goes
// there; a swipe of at least the fast-swipe threshold (pixels) turns one page against the
// finger. onPageChanged tells a new current page, onPageMoved the arrival on it.
class ScrollSnap : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    PLATFORM_TYPE(ScrollSnap, Behaviour)

    int startingScreen() const { return startingScreen_; }
    void SetStartingScreen(int page) { startingScreen_ = page; }
    // The share of the remaining way covered per second of movement.
    float transitionSpeed() const { return transitionSpeed_; }
    void SetTransitionSpeed(float speed) { transitionSpeed_ = speed; }
    float fastSwipeThreshold() const { return fastSwipeThreshold_; }
    void SetFastSwipeThreshold(float pixels) { fastSwipeThreshold_ = pixels; }

    int pageCount() const;
    int CurrentPage() const { return currentPage_; }
    bool isMoving() const { return moving_; }
    // A page out of range goes to the nearest end; logs when there are no pages.
    void GoToScreen(int page, bool animated = true);

    Event<int> onPageChanged;
    Event<ScrollSnap*, int> onPageMoved;

    void OnBeginDrag(PointerEventData& eventData) override;
    // The finger holds the content: no paging movement while it drags.
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // Shows the starting screen, without notices.
    void Start() override;
    void Update() override;

  private:
    friend struct UiFields;
    ScrollRect* Scroll() const;
    bool IsHorizontal() const;
    // How far the content must move (in its parent's space) to centre the page.
    std::optional<Vector2> OffsetTo(int page) const;
    int NearestPage() const;
    void MoveContentBy(Vector2 offset);

    int startingScreen_ = 0;
    float transitionSpeed_ = 7.5f;
    float fastSwipeThreshold_ = 100.f;
    int currentPage_ = 0;
    int dragStartPage_ = 0;
    bool moving_ = false;
};

}  // namespace platform
