#pragma once

#include <vector>

#include "game/services/Language.h"
#include "game/ui/base/UIWindowController.h"
#include "game/ui/menus/UILanguageElementController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

// The language pop-up: one button per language, a highlight that moves to the chosen one, and
// the choice applied to every text at once. It is stored with the settings window's next save.
// A language without a button changes nothing; without a highlight only the buttons show the
// choice.
class UILanguageSelectionController : public UIWindowController {
    PLATFORM_TYPE(UILanguageSelectionController, UIWindowController)

  public:
    static constexpr float SELECT_CURRENT_DELAY = 0.5f;
    // Closer than this the highlight stops on its target.
    static constexpr float SELECTOR_ARRIVAL_DISTANCE = 0.3f;

    platform::Ref<platform::RectTransform> Selector;
    float SelectorSpeed = 1.f;
    bool LinearMove = false;
    std::vector<platform::Ref<UILanguageElementController>> Languages;

    platform::Vector3 SelectorTargetPosition{0.f, 0.f, 0.f};
    bool IsMoving = false;

    void InitControllers(bool forceLoad) override;
    // A language button's, with its language's number.
    void SelectLanguage(int language);
    void SelectCurrentLanguage();
    UILanguageElementController* GetLanguageElement(Language language);
    void MoveSelectorToLanguage(UILanguageElementController* element, bool instantAction);
    void ChangeLanguage(Language language);
    void DeselectAllButtons();
    platform::Routine MoveSelectorCoroutine();
};

}  // namespace Vorta
