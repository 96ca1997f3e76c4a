/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size into a rect, a local
 * position and screen pixels. The first tests work on a child of a 400 × 200 parent, covering
 * offsets, resizing of the parent and reparenting. The later ones check point containment, the
 * scaler's effect on the root canvas and a change of screen size. Expected world rects are often
 * written as sums, so that the parent's corner or the pivot can be read off.
 */
#include <cmath>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiScene.h"

namespace platform::testing {
namespace {

// Compares field by field with a tolerance of a few units in the last place, so a failure names
// the field that is off and rounding does not matter.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The rect spanned by the world corners (bottom-left and top-right).
Rect WorldRect(const RectTransform& rect) {
    // The size is the difference of two opposite corners, which describes the rect properly as
    // long as it is not rotated.
    const auto corners = rect.GetWorldCorners();
    return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
}

class RectLayout : public UiTest {
  protected:
    // A 400 × 200 parent centred on the canvas (its rect runs from (-200, -100) to (200, 100)).
    RectTransform* MakeParent() {
        auto* parent = MakeRect("Parent", canvas->gameObject(), Rect{340, 860, 400, 200})
                           ->GetComponent<RectTransform>();
        // MakeRect placed the parent at 340 to 740 by 860 to 1060. Moving the pivot to the centre
        // means the position must be given again as that centre, (540, 960).
        parent->SetPivot(Vector2(0.5f));
        parent->SetAnchoredPosition(Vector2(540, 960));
        return parent;
    }
    // Leaves the new transform at its defaults. Other tests lean on these: anchors and pivot in
    // the centre and a size of 100 × 100.
    RectTransform* MakeChild(RectTransform* parent) {
        return world.Create("Child", parent->gameObject())->AddComponent<RectTransform>();
    }
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Relative to the child's own pivot, so a pivot in the bottom-left corner gives a rect
    // starting at (0, 0).
    Rect rect;
    // Where the child's pivot lies, measured from the parent's pivot, here the parent's centre.
    Vector2 localPosition;
};

TEST_F(RectLayout, AnchorsPivotAndSizeGiveRectAndPositionInTheParent) {
    // Size is the anchor span plus sizeDelta. For "stretched with insets" that is 400 - 20 = 380
    // by 200 - 40 = 160. For "top bar" the anchors span the parent's top edge at y = 100, so the
    // size is 400 × 30, and the pivot sits at 100 - 10 = 90.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"bottom-left pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {-190, -80}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {100, 50},
         {-100, -50, 100, 50},
         {195, 95}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {5, 0}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, -30, 400, 30}, {0, 90}},
    };
    RectTransform* parent = MakeParent();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = MakeChild(parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchoredPosition);
        child->SetSizeDelta(c.sizeDelta);
        ExpectRect(child->rect(), c.rect);
        EXPECT_EQ(Vector2(child->localPosition()), c.localPosition);
    }
}

TEST_F(RectLayout, OffsetsAreTheCornersDistancesFromTheirAnchors) {
    RectTransform* child = MakeChild(MakeParent());
    child->SetAnchorMin(Vector2(0.f));
    child->SetAnchorMax(Vector2(1.f));
    // Offsets are measured from the anchors, here the parent's corners. The size delta is their
    // difference, (-30 - 10, -40 - 20) = (-40, -60), which leaves 360 × 140 of the parent's 400 ×
    // 200.
    child->SetOffsetMin(Vector2(10, 20));
    child->SetOffsetMax(Vector2(-30, -40));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(child->sizeDelta(), Vector2(-40, -60));
    ExpectRect(WorldRect(*child), Rect{340 + 10, 860 + 20, 360, 140});
}

TEST_F(RectLayout, ChildrenKeepTheirAnchoredPositionWhenTheParentRectChanges) {
    RectTransform* parent = MakeParent();
    RectTransform* corner = MakeChild(parent);
    corner->SetAnchorMin(Vector2(1.f));
    corner->SetAnchorMax(Vector2(1.f));
    corner->SetAnchoredPosition(Vector2(-10, -10));
    // Stretched over corner with no size delta, so it takes on corner's rect and shows that
    // changes travel down two levels.
    RectTransform* filler = MakeChild(corner);
    filler->SetAnchorMin(Vector2(0.f));
    filler->SetAnchorMax(Vector2(1.f));
    filler->SetSizeDelta(Vector2(0.f));

    // The parent grows around its centred pivot, putting its top-right corner at (300, 150). Ten
    // units in from there on both axes is (290, 140).
    parent->SetSizeDelta(Vector2(600, 300));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(Vector2(corner->localPosition()), Vector2(290, 140));
    corner->SetSizeDelta(Vector2(40, 20));
    ExpectRect(WorldRect(*filler), Rect{540 + 290 - 20, 960 + 140 - 10, 40, 20});
}

TEST_F(RectLayout, TransformMovesAndReparentingKeepTheAnchoredPositionConsistent) {
    RectTransform* parent = MakeParent();
    RectTransform* child = MakeChild(parent);
    // The child's anchors are at the parent's centre, which is also its pivot, so local and
    // anchored positions coincide.
    child->SetLocalPosition(Vector3(30, 40, 0));
    EXPECT_EQ(child->anchoredPosition(), Vector2(30, 40));

    // Keeping local values, the anchored position holds in the new parent's rect.
    auto* other = MakeRect("Other", canvas->gameObject(), Rect{0, 0, 200, 200})
                      ->GetComponent<RectTransform>();
    // Changing the anchors keeps the anchored position at (30, 40), now measured from the
    // bottom-left corner. Other has that corner at the screen's origin, so the pivot ends up at
    // (30, 40) on screen.
    child->SetAnchorMin(Vector2(0.f));
    child->SetAnchorMax(Vector2(0.f));
    child->SetParent(other, false);
    EXPECT_EQ(child->anchoredPosition(), Vector2(30, 40));
    ExpectRect(WorldRect(*child), Rect{30 - 50, 40 - 50, 100, 100});

    // Keeping the world position, the anchored position is taken in the new parent.
    const Rect before = WorldRect(*child);
    child->SetParent(parent, true);
    ExpectRect(WorldRect(*child), before);
    // The pivot at (30, 40) on screen is (-510, -920) from the parent's centre, and its
    // bottom-left anchor lies at (-200, -100).
    EXPECT_EQ(child->anchoredPosition(), Vector2(-310, -820));
}

TEST_F(RectLayout, ScreenSpaceWorldCornersAreScreenPixels) {
    auto* rect = MakeRect("Box", canvas->gameObject(), Rect{100, 200, 300, 400})
                     ->GetComponent<RectTransform>();
    ExpectRect(WorldRect(*rect), Rect{100, 200, 300, 400});
    EXPECT_TRUE(rect->ContainsScreenPoint(Vector2(100, 200)));
    EXPECT_TRUE(rect->ContainsScreenPoint(Vector2(399, 599)));
    // The left and bottom edges belong to the rect, the right and top ones do not: x = 100 + 300 =
    // 400 is outside while 399 is inside.
    EXPECT_FALSE(rect->ContainsScreenPoint(Vector2(400, 300)));
    EXPECT_FALSE(rect->ContainsScreenPoint(Vector2(99, 300)));
}

struct ScalerCase {
    const char* name;
    Vector2Int screen;
    CanvasScaler::ScaleMode mode;
    float constantFactor;
    Vector2 reference;
    float match;
    float expectedScale;
};

TEST_F(RectLayout, TheScalerSizesTheRootCanvasToTheScreen) {
    using Mode = CanvasScaler::ScaleMode;
    // At 1600 × 600 against a reference of 800 × 600, the width ratio is 2 and the height ratio 1.
    // Matching halfway blends them geometrically, 2^0.5 × 1^0.5 = √2, and not as the average of
    // 1.5. In the constant mode the reference has no effect.
    const ScalerCase cases[] = {
        {"constant pixel size", {1080, 1920}, Mode::ConstantPixelSize, 2.f, {800, 600}, 0.f, 2.f},
        {"same shape, half size",
         {540, 960},
         Mode::ScaleWithScreenSize,
         1.f,
         {1080, 1920},
         0.5f,
         0.5f},
        {"wide, matching width", {1600, 600}, Mode::ScaleWithScreenSize, 1.f, {800, 600}, 0.f, 2.f},
        {"wide, matching height",
         {1600, 600},
         Mode::ScaleWithScreenSize,
         1.f,
         {800, 600},
         1.f,
         1.f},
        {"wide, halfway",
         {1600, 600},
         Mode::ScaleWithScreenSize,
         1.f,
         {800, 600},
         0.5f,
         std::sqrt(2.f)},
    };
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    auto* box = MakeRect("Box", canvas->gameObject(), Rect{10, 20, 100, 100})
                    ->GetComponent<RectTransform>();
    auto* root = dynamic_cast<RectTransform*>(canvas->transform());
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.screen.x, c.screen.y);
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScaleFactor(c.constantFactor);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        // No frame is stepped after the setters, so the scale must already be current when it is
        // read.
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.expectedScale);
        // The root rect is in canvas units: a 1600 × 600 screen at scale 2 gives 800 × 300.
        EXPECT_NEAR(root->rect().width, float(c.screen.x) / c.expectedScale, 1e-3f);
        EXPECT_NEAR(root->rect().height, float(c.screen.y) / c.expectedScale, 1e-3f);
        // Canvas units scale, pixels stay pixels.
        const Rect onScreen = WorldRect(*box);
        EXPECT_NEAR(onScreen.x, 10 * c.expectedScale, 1e-3f);
        EXPECT_NEAR(onScreen.width, 100 * c.expectedScale, 1e-3f);
    }
}

TEST_F(RectLayout, AScreenChangeReachesTheCanvasByTheNextFrame) {
    auto* fill =
        MakeRect("Fill", canvas->gameObject(), Rect{0, 0, 0, 0})->GetComponent<RectTransform>();
    // The rect starts with zero size at the bottom-left corner. Moving just the upper anchor to
    // the far corner stretches it over the whole canvas.
    fill->SetAnchorMax(Vector2(1.f));
    Screen::SetResolution(1920, 1080);
    world.StepFrames(1);
    ExpectRect(WorldRect(*fill), Rect{0, 0, 1920, 1080});
}

}  // namespace
}  // namespace platform::testing
