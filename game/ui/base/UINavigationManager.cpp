/*
 * Polls for the back key at each update. A press first samples the pop-up stack, then deals with a
 * tutorial in course, and last raises the event with the sampled value.
 */
#include "game/ui/base/UINavigationManager.h"

#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/hud/UITutorial.h"
#include "game/ui/hud/UITutorialManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/BackKey.h"

PLATFORM_REGISTER(Vorta::UINavigationManager, "Vorta.UINavigationManager") {}

namespace Vorta {
namespace {

// This tutorial hands over to the team section's own, which the back key must not cut short.
constexpr std::string_view kKeptOpenTutorial = "UI_Menu_OpenTeam";

}  // namespace

platform::Event<bool> UINavigationManager::OnBackButtonPressed;

void UINavigationManager::Update() {
    if (platform::BackKey::WentDown()) DoBackButtonAction();
}

void UINavigationManager::DoBackButtonAction() {
    auto* popUps = VortaPopUpManager::Instance();
    // Sampled before the tutorial is handled, so listeners learn the state at the key press even
    // if closing the tutorial changes the stack.
    const bool thereArePopUps = popUps && popUps->GetPreviousPopUp();
    ThereIsTutorial();
    OnBackButtonPressed.Raise(thereArePopUps);
}

void UINavigationManager::ThereIsTutorial() {
    auto* tutorials = UITutorialManager::Instance();
    TutorialOn = tutorials ? tutorials->ActualTutorial.Get() : nullptr;
    UITutorial* tutorial = TutorialOn.Get();
    if (!tutorial || !tutorial->InCourse) return;
    // A prefix test also matches a name with something appended, such as
    // "UI_Menu_OpenTeam(Clone)".
    if (!tutorial->gameObject()->name().starts_with(kKeptOpenTutorial)) tutorial->ClosePopUp(false);
    // Runs for the kept-open tutorial as well as for one just told to close.
    tutorial->BackButtonTutorial();
}

}  // namespace Vorta
