/*
 * Carries a story request across a scene change and then moves on to the game. ShowStoryScene
 * writes the story id, mode and level to the preferences and switches to the story scene. There
 * the end of the loading screen triggers StartStory, and a finished page, or a story that cannot
 * be shown, leads to GoToNextScene. That step either starts another story or switches to gameplay
 * and clears the keys.
 */
#include "game/progression/VortaStoryGameMode.h"

#include "game/flow/MenuSection.h"
#include "game/flow/SceneEnum.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/progression/StoryManager.h"
#include "game/progression/StoryPage.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::VortaStoryGameMode, "Vorta.VortaStoryGameMode") {}

namespace Vorta {

using platform::Prefs;

namespace {

constexpr int kNoSection = static_cast<int>(MenuSection::None);
constexpr int kNoPopUp = static_cast<int>(VortaPopUpType::None);

}  // namespace

void VortaStoryGameMode::ShowStoryScene(const std::string& storyId, int modeToStart,
                                        const std::string& levelIdToStart) {
    // Written before the switch, because the mode running in the story scene gets its request only
    // from these keys.
    Prefs::SetString(PREF_STORY_ID, storyId);
    Prefs::SetInt(PREF_GAMEMODETOSTART_ID, modeToStart);
    Prefs::SetString(PREF_LEVEL_ID, levelIdToStart);
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->LoadingManager())
        ->SwitchScene(static_cast<int>(SceneEnum::Story), true,
                      static_cast<int>(VortaGameModeType::None), kNoSection, kNoPopUp, {});
}

// Once the keys are gone, GoToNextScene falls back to mode 0 and DEFAULT_LEVEL_ID.
void VortaStoryGameMode::CleanPrefs() {
    Prefs::DeleteKey(PREF_STORY_ID);
    Prefs::DeleteKey(PREF_GAMEMODETOSTART_ID);
    Prefs::DeleteKey(PREF_LEVEL_ID);
}

void VortaStoryGameMode::BindEvents() {
    GameMode::BindEvents();
    VortaLoadingManager::OnLoadingScreenFinished.Subscribe(
        this, &VortaStoryGameMode::HandleOnLoadingScreenFinished);
    StoryPage::OnPageFinished.Subscribe(this, &VortaStoryGameMode::HandleOnPageFinished);
}

// Undoes BindEvents in reverse: the story's own handlers go first, the base mode's last. Each
// subscription there needs its matching line here.
void VortaStoryGameMode::UnBindEvents() {
    VortaLoadingManager::OnLoadingScreenFinished.Unsubscribe(
        this, &VortaStoryGameMode::HandleOnLoadingScreenFinished);
    StoryPage::OnPageFinished.Unsubscribe(this, &VortaStoryGameMode::HandleOnPageFinished);
    GameMode::UnBindEvents();
}

void VortaStoryGameMode::InitControllers() {
    auto game = [] { return platform::Require(VortaGameManager::Instance()); };
    StartSteps({
        [&] { game()->Init(true); },
        [&] { platform::Require(game()->NavigationManager())->Init(); },
        [this] { GameMode::InitControllers(); },
        [&] {
            // The story manager is optional here; without one, StartStory goes straight to the
            // next scene.
            if (Vorta::StoryManager* stories = game()->StoryManager()) stories->Init(true);
        },
    });
}

void VortaStoryGameMode::StartStory() {
    const std::string storyId = Prefs::GetString(PREF_STORY_ID);
    // The id is used up as it is read, so the same request does not play twice. The mode and level
    // keys stay, since GoToNextScene still needs them.
    Prefs::DeleteKey(PREF_STORY_ID);
    Vorta::StoryManager* stories = platform::Require(VortaGameManager::Instance())->StoryManager();
    // No id, an unknown one or a story with no page to show: nothing would ever finish here.
    if (storyId.empty() || !stories || !stories->ShowStory(storyId)) GoToNextScene();
}

void VortaStoryGameMode::GoToNextScene() {
    const int mode = Prefs::GetInt(PREF_GAMEMODETOSTART_ID, 0);
    const std::string level = Prefs::GetString(PREF_LEVEL_ID, DEFAULT_LEVEL_ID);
    // The level key can hold a marker instead of a level, which chains one more story with the
    // menu as the mode to start. ShowStoryScene overwrites all three keys, and returning here
    // skips CleanPrefs, which would erase the new request.
    if (level == SHOW_NEXT_CINEMATIC) {
        ShowStoryScene(NEXT_INTRO_STORY_ID, static_cast<int>(VortaGameModeType::Menu), " ");
        return;
    }
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->LoadingManager())
        ->SwitchScene(static_cast<int>(SceneEnum::Gameplay), false, mode, kNoSection, kNoPopUp,
                      level);
    // Mode and level were copied into locals above, so clearing the keys does not affect the
    // switch already asked for.
    CleanPrefs();
}

void VortaStoryGameMode::HandleOnLoadingScreenFinished(int, int) {
    StartStory();
}

// The page itself is not looked at: whichever one reports that it is finished, the mode moves on.
void VortaStoryGameMode::HandleOnPageFinished(StoryPage*) {
    GoToNextScene();
}

}  // namespace Vorta
