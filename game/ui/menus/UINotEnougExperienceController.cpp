/*
 * Builds the message of the experience window from two static values, the character's id and the
 * missing amount. SetItemToUpgrade has to run before InitControllers, which formats the text from
 * whatever those statics hold at that moment. They are shared by all instances and outlive each
 * window. OpenStore and Exit both end in ClosePopUp, but with different arguments.
 */
#include "game/ui/menus/UINotEnougExperienceController.h"

#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/ShiftcoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::UINotEnougExperienceController, "Vorta.UINotEnougExperienceController") {
    using Vorta::UINotEnougExperienceController;
    type.Field("DescriptionText", &UINotEnougExperienceController::DescriptionText);
    type.Method("OpenStore", &UINotEnougExperienceController::OpenStore);
    type.Method("Exit", &UINotEnougExperienceController::Exit);
}

namespace Vorta {

platform::Event<> UINotEnougExperienceController::OnStoreOpen;
std::string UINotEnougExperienceController::currentCharacterId;
float UINotEnougExperienceController::experienceNeeded = 0.f;

void UINotEnougExperienceController::SetItemToUpgrade(const std::string& characterId,
                                                      float experience) {
    if (!characterId.empty()) currentCharacterId = characterId;
    // The amount is replaced even when the id is empty and the earlier character stays.
    experienceNeeded = experience;
}

std::string UINotEnougExperienceController::CharacterName() {
    // The device's name comes from the language texts, not from the character manager.
    if (currentCharacterId == ShiftcoreManager::SHIFTCORE_ID) {
        auto* languages = VortaLanguageManager::Instance();
        return languages ? languages->GetTextValue(SHIFTCORE_NAME_KEY) : std::string();
    }
    auto* characters = VortaCharacterManager::Instance();
    return characters ? characters->GetNameOfCharacter(currentCharacterId).value_or("")
                      : std::string();
}

void UINotEnougExperienceController::InitControllers(bool /*forceLoad*/) {
    if (auto* languages = VortaLanguageManager::Instance(); languages && DescriptionText) {
        // The amount is argument 0 and the name argument 1 of the translated pattern; the
        // suggestion follows after a blank line.
        const std::string text =
            platform::TextFormat::Format(languages->GetTextValue(NOT_ENOUGH_EXPERIENCE_KEY),
                                         experienceNeeded, CharacterName()) +
            "\n\n" + languages->GetTextValue(PURCHASE_SUGGESTION_KEY);
        languages->ChangeTextValue(text, DescriptionText.Get(), true);
    }
    // Both triggers are cleared so that one left set from an earlier showing does not start a
    // transition now.
    if (platform::Animator* animator = Animator.Get()) {
        animator->ResetTrigger(OpenTriggerName);
        animator->ResetTrigger(CloseTriggerName);
    }
}

void UINotEnougExperienceController::OpenStore() {
    auto* game = VortaGameManager::Instance();
    // During a run the store is shown as a pop-up from here; elsewhere it opens only if a listener
    // of OnStoreOpen acts on the event.
    if (game && game->IsGameplayGameMode())
        ShowPopUp(static_cast<int>(VortaPopUpType::Store), false);
    else
        OnStoreOpen.Raise();
    ClosePopUp(true);
}

void UINotEnougExperienceController::Exit() {
    ClosePopUp(false);
}

}  // namespace Vorta
