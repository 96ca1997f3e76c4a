#include "game/ui/hud/UIBoosterController.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIBoosterController, "Vorta.UIBoosterController") {
    using Vorta::UIBoosterController;
    type.Field("BoosterBG", &UIBoosterController::BoosterBG);
    type.Field("CoinMagnetImage", &UIBoosterController::CoinMagnetImage);
    type.Field("ShiftChargeImage", &UIBoosterController::ShiftChargeImage);
    type.Field("ShieldImage", &UIBoosterController::ShieldImage);
}

namespace Vorta {

void UIBoosterController::ActiveBoosterHudImage(const std::string& boosterId, bool active) {
    platform::Image* icon = IconOf(boosterId);
    if (!icon) return;
    if (active)
        StartRoutine(FadeIn(icon));
    else
        icon->gameObject()->SetActive(false);
}

platform::Image* UIBoosterController::IconOf(const std::string& boosterId) const {
    if (boosterId == "ShiftCharge") return ShiftChargeImage.Get();
    if (boosterId == "Shield") return ShieldImage.Get();
    if (boosterId == "CoinMagnet") return CoinMagnetImage.Get();
    return nullptr;
}

platform::Routine UIBoosterController::FadeIn(platform::Ref<platform::Image> icon) {
    for (float elapsed = 0.f; icon;) {
        platform::Color color = icon->color();
        color.a = elapsed / kFadeInSeconds;
        icon->SetColor(color);
        if (elapsed >= kFadeInSeconds) break;
        co_await platform::NextFrame{};
        elapsed = std::min(kFadeInSeconds, elapsed + platform::Time::deltaTime());
    }
}

}  // namespace Vorta
