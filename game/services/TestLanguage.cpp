/*
 * Polls two developer keys in Update and forwards them to the language and pop-up managers.
 * IsEnabled is registered as a field, so each scene object can switch its own shortcuts off.
 */
#include "game/services/TestLanguage.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/flow/VortaGameManager.h"
#include "game/services/Language.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::TestLanguage, "Vorta.TestLanguage") {
    type.Field("IsEnabled", &Vorta::TestLanguage::IsEnabled);
}

namespace Vorta {

void TestLanguage::Update() {
    // These checks come before the game manager is required; once they pass, it is required on
    // every frame, not just on a key press.
    if (!IsEnabled || !platform::Application::isEditor() ||
        !PlexaRunnerEngine::Debug::isDebugBuild())
        return;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // The random number is cast straight to Language, so its range has to stay within the values
    // of that enum.
    if (platform::Input::GetKeyDown("l"))
        platform::Require(game->LanguageManager())
            ->ApplyNewLanguage(static_cast<Language>(platform::Random::Range(0, 10)), false);
    if (platform::Input::GetKeyDown("r"))
        platform::Require(game->PopUpManager())
            ->Show(static_cast<int>(VortaPopUpType::Reward), true);
}

}  // namespace Vorta
