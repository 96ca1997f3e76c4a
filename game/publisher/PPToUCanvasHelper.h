#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/math/MathTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Vorta {

// Fits a canvas's child panel named "SafeArea" to the screen's safe area and watches the
// screen for every such canvas: the first live one, each frame, reports resolution changes
// on a desktop and orientation changes on a phone, where a safe-area change (a notch, a
// turn) re-anchors every panel. A canvas without the panel is left as it is. When the
// watching one goes, the next in creation order takes over.
class PPToUCanvasHelper : public platform::Behaviour {
    PLATFORM_TYPE(PPToUCanvasHelper, platform::Behaviour)

  public:
    static inline std::vector<platform::Ref<PPToUCanvasHelper>> helpers;
    static inline platform::Event<> onOrientationChange;
    static inline platform::Event<> onResolutionChange;
    static inline bool screenChangeVarsInitialized = false;
    static inline platform::ScreenOrientation lastOrientation =
        platform::ScreenOrientation::Portrait;
    static inline platform::Vector2 lastResolution{0.f, 0.f};
    static inline platform::Rect lastSafeArea{};

    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::RectTransform> safeAreaTransform;

    static bool isLandscape() { return isLandscape_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ApplySafeArea();
    static platform::Vector2 GetCanvasSize();
    static platform::Vector2 GetSafeAreaSize();
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();

  private:
    // The live helpers, in creation order; destroyed ones are dropped.
    static std::vector<PPToUCanvasHelper*> Live();

    static inline bool isLandscape_ = false;
};

}  // namespace Vorta
