/*
 * Keeps a safe-area panel fitted to the screen on each canvas and raises events when the screen
 * changes. Helpers join a shared list in Awake and leave it in OnDestroy. The last seen screen
 * values are shared as well, so only the first live helper compares them in Update; otherwise the
 * first to notice a change would depend on update order. The size queries also answer from that
 * list.
 */
#include "game/publisher/PPToUCanvasHelper.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/DeviceSystem.h"

PLATFORM_REGISTER(Vorta::PPToUCanvasHelper, "Vorta.PPToUCanvasHelper") {}

namespace Vorta {

using platform::Screen;

namespace {

constexpr const char* kSafeAreaName = "SafeArea";

bool IsLandscape(platform::ScreenOrientation orientation) {
    return orientation == platform::ScreenOrientation::LandscapeLeft ||
           orientation == platform::ScreenOrientation::LandscapeRight;
}

}  // namespace

void PPToUCanvasHelper::Awake() {
    std::erase_if(helpers, [](const auto& helper) { return !helper; });
    if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
    canvas = GetComponent<platform::Canvas>();
    rectTransform = GetComponent<platform::RectTransform>();
    platform::Transform* child = transform()->Find(kSafeAreaName);
    safeAreaTransform = child ? child->GetComponent<platform::RectTransform>() : nullptr;
    // Only the first helper to wake records the starting values. If a later one overwrote them, a
    // change that Update had not yet noticed would be lost.
    if (screenChangeVarsInitialized) return;
    screenChangeVarsInitialized = true;
    lastOrientation = Screen::orientation();
    lastResolution = {float(Screen::width()), float(Screen::height())};
    lastSafeArea = Screen::safeArea();
}

void PPToUCanvasHelper::Start() {
    ApplySafeArea();
}

void PPToUCanvasHelper::OnDestroy() {
    std::erase_if(helpers, [this](const auto& helper) { return !helper || helper == this; });
}

std::vector<PPToUCanvasHelper*> PPToUCanvasHelper::Live() {
    std::vector<PPToUCanvasHelper*> live;
    for (const auto& helper : helpers)
        if (helper) live.push_back(helper.Get());
    return live;
}

void PPToUCanvasHelper::Update() {
    const auto live = Live();
    if (live.empty() || live.front() != this) return;
    if (!platform::DeviceSystem::Profile().mobilePlatform) {
        if (float(Screen::width()) != lastResolution.x ||
            float(Screen::height()) != lastResolution.y)
            ResolutionChanged();
        return;
    }
    // Orientation goes first, so when both change in one frame the listeners run before the panels
    // are re-anchored.
    if (Screen::orientation() != lastOrientation) OrientationChanged();
    if (Screen::safeArea() != lastSafeArea) SafeAreaChanged();
}

void PPToUCanvasHelper::ApplySafeArea() {
    platform::RectTransform* panel = safeAreaTransform.Get();
    platform::RectTransform* own = rectTransform.Get();
    if (!panel || !own) return;
    // The canvas rect times its scale factor gives the size the safe area is divided by, so the
    // anchors come out as fractions. A rect 960 wide at scale 2 gives 1920; a safe area from 96 to
    // 1824 then anchors the panel from 0.05 to 0.95.
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    const float width = own->rect().width * scale;
    const float height = own->rect().height * scale;
    // A canvas without a size would mean dividing by zero, so the panel keeps its anchors.
    if (width <= 0.f || height <= 0.f) return;
    const platform::Rect area = Screen::safeArea();
    panel->SetAnchorMin({area.x / width, area.y / height});
    panel->SetAnchorMax({area.xMax() / width, area.yMax() / height});
}

platform::Vector2 PPToUCanvasHelper::GetCanvasSize() {
    const auto live = Live();
    if (live.empty() || !live.front()->rectTransform) return {0.f, 0.f};
    const platform::Rect rect = live.front()->rectTransform->rect();
    return {rect.width, rect.height};
}

platform::Vector2 PPToUCanvasHelper::GetSafeAreaSize() {
    // The first helper that has a panel answers, which need not be the one watching the screen;
    // with no panel at all the canvas size stands in.
    for (PPToUCanvasHelper* helper : Live()) {
        if (platform::RectTransform* panel = helper->safeAreaTransform.Get())
            return {panel->rect().width, panel->rect().height};
    }
    return GetCanvasSize();
}

void PPToUCanvasHelper::OrientationChanged() {
    // The stored values and the flag change before the event is raised, so a listener reading
    // isLandscape() gets the new state and the next Update does not report the same turn again.
    lastOrientation = Screen::orientation();
    lastResolution = {float(Screen::width()), float(Screen::height())};
    isLandscape_ = IsLandscape(lastOrientation);
    onOrientationChange.Raise();
}

void PPToUCanvasHelper::SafeAreaChanged() {
    lastSafeArea = Screen::safeArea();
    for (PPToUCanvasHelper* helper : Live()) helper->ApplySafeArea();
}

void PPToUCanvasHelper::ResolutionChanged() {
    lastResolution = {float(Screen::width()), float(Screen::height())};
    // A square screen, such as 1000 by 1000, does not count as landscape.
    isLandscape_ = lastResolution.y < lastResolution.x;
    onResolutionChange.Raise();
}

}  // namespace Vorta
