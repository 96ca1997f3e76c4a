/*
 * Shows and removes the HUD's booster icons. Initialisation makes them transparent without
 * deactivating them, so a later fade only has to raise their alpha. The hero's booster event and
 * direct calls both arrive at ActiveBoosterHudImage, which picks the icon by id and either starts
 * the fade routine or switches the icon's object off.
 */
#include "game/ui/hud/UIBoosterController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerController.h"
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

namespace {

constexpr std::array<std::string_view, 5> kLevelsWithoutBoosters = {
    "LVL_0001", "LVL_0002", "LVL_0003", "LVL_0004", "LVL_0005"};

// The whole id has to match, including case and leading zeros.
bool OffersNoBoosters(const std::string& levelId) {
    return std::find(kLevelsWithoutBoosters.begin(), kLevelsWithoutBoosters.end(), levelId) !=
           kLevelsWithoutBoosters.end();
}

}  // namespace

void UIBoosterController::InitControllers(bool /*forceLoad*/) {
    for (const auto* icon : {&CoinMagnetImage, &ShiftChargeImage, &ShieldImage}) {
        if (!*icon) continue;
        // Only alpha is changed on this copy, so the authored tint survives.
        platform::Color color = (*icon)->color();
        color.a = 0.f;
        (*icon)->SetColor(color);
    }
    VortaGameManager* game = VortaGameManager::Instance();
    // The background is only ever hidden here; another initialisation on a later level does not
    // bring it back.
    if (BoosterBG && game && OffersNoBoosters(game->GetCurrentLevelId()))
        BoosterBG->SetActive(false);
}

void UIBoosterController::BindEvents() {
    VortaPlayerController::OnBoosterDeactivated.Subscribe(
        this, &UIBoosterController::ActiveBoosterHudImage);
}

void UIBoosterController::UnBindEvents() {
    VortaPlayerController::OnBoosterDeactivated.Unsubscribe(
        this, &UIBoosterController::ActiveBoosterHudImage);
}

void UIBoosterController::ActiveBoosterHudImage(const std::string& boosterId, bool active) {
    platform::Image* icon = IconOf(boosterId);
    if (!icon) return;
    // The fade does not activate the object, so an icon already switched off stays hidden.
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
    // The reference is tested again after each wait, so the routine ends if the icon is destroyed
    // during the fade.
    for (float elapsed = 0.f; icon;) {
        platform::Color color = icon->color();
        // After 0.3 of the 0.6 seconds alpha is 0.5.
        color.a = elapsed / kFadeInSeconds;
        icon->SetColor(color);
        // Tested after the write, so the last colour set has full alpha.
        if (elapsed >= kFadeInSeconds) break;
        co_await platform::NextFrame{};
        // Capped so that a long frame cannot overshoot: 0.59 plus 0.05 gives 0.6, hence an alpha
        // of exactly 1.
        elapsed = std::min(kFadeInSeconds, elapsed + platform::Time::deltaTime());
    }
}

}  // namespace Vorta
