/*
 * Follows a language setting through two mode starts. The game comes up in the menu with Russian
 * stored, French is saved there, and the current language must stay Russian until a level's start
 * reads the settings again. StepToMode does the waiting between these checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaGameSettings.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/services/Language.h"
#include "platform/core/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"

namespace Vorta {
namespace {

constexpr int kSplash = 2;
constexpr int kGameplayScene = 3;
constexpr double kWait = 30.0;

// The serialized settings go in unquoted, as a nested JSON value under the same name as the
// preference key.
std::string StoredSettings(Language language) {
    VortaGameSettings settings;
    settings.CurrentLanguage = int(language);
    return R"({"game_settings":)" + settings.Serialize() + "}";
}

// Steps until the game mode of that type runs in scene 3 with its loading screen gone.
bool StepToMode(platform::testing::TestWorld& world, VortaGameModeType modeType) {
    bool shown = false;
    // Each finished loading screen overwrites the flag, so one for another scene clears it. The
    // handler holds a reference to this local and must be unsubscribed before returning.
    const int token = VortaLoadingManager::OnLoadingScreenFinished.Subscribe(
        [&shown](int scene, int) { shown = scene == kGameplayScene; });
    const double end = platform::Time::unscaledTime() + kWait;
    auto inMode = [&] {
        auto* game = VortaGameManager::Instance();
        return shown && game && game->CurrentGameMode() &&
               game->CurrentGameMode()->GameModeType == int(modeType);
    };
    while (platform::Time::unscaledTime() < end && !inMode()) world.StepFrames(1);
    VortaLoadingManager::OnLoadingScreenFinished.Unsubscribe(token);
    return inMode();
}

// A language chosen in the settings holds from the next mode on: each mode's start reads the
// stored one again.
TEST(LanguageModeChange, EachModesStartReadsTheStoredLanguageAgain) {
    platform::testing::TestWorld world;
    testing::StoreReturningPlayer();
    // Stored before the splash scene loads, so the first mode start already finds it.
    platform::Prefs::SetString("game_settings", StoredSettings(Language::Ru));
    platform::SceneManager::LoadScene(kSplash);
    ASSERT_TRUE(StepToMode(world, VortaGameModeType::Menu));
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "ru");

    // As the settings window saves a choice.
    VortaGameManager* game = VortaGameManager::Instance();
    auto settings = std::dynamic_pointer_cast<VortaGameSettings>(game->Settings());
    ASSERT_TRUE(settings);
    settings->CurrentLanguage = int(Language::Fr);
    game->SaveSettings();
    // Saving alone doesn't switch the language, which shows that the later change comes from the
    // mode start.
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "ru");

    game->GoToLevel("LVL_0001");
    // The menu and the level share scene 3, so the wait needs a newly finished loading screen as
    // well as the mode type.
    ASSERT_TRUE(StepToMode(world, VortaGameModeType::Gameplay));
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "fr");
}

}  // namespace
}  // namespace Vorta
