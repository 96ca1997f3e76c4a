#pragma once

#include <string>

#include "PlexaRunnerEngine/core/GameMode.h"

namespace Vorta {

class StoryPage;

// The story scene's mode: shows the story handed over in the preferences, then goes on to the
// mode and level it was given. A story that cannot play is passed over the same way, so the
// player never stays in the story scene.
class VortaStoryGameMode : public PlexaRunnerEngine::GameMode {
    PLATFORM_TYPE(VortaStoryGameMode, PlexaRunnerEngine::GameMode)

    static constexpr const char* PREF_STORY_ID = "story_id_pref";
    static constexpr const char* PREF_GAMEMODETOSTART_ID = "gamemode_to_start_pref";
    static constexpr const char* PREF_LEVEL_ID = "level_id_pref";
    static constexpr const char* INTRO_STORY_ID = "UI_Cinematic_00";
    static constexpr const char* NEXT_INTRO_STORY_ID = "UI_Cinematic_01";
    // A level id that asks for the intro's continuation instead of a level.
    static constexpr const char* SHOW_NEXT_CINEMATIC = "ShowNextCinematic";
    static constexpr const char* DEFAULT_LEVEL_ID = "LVL_0001";

    static void ShowStoryScene(const std::string& storyId, int modeToStart,
                               const std::string& levelIdToStart);
    static void CleanPrefs();

    void BindEvents() override;
    void UnBindEvents() override;
    void InitControllers() override;
    virtual void StartStory();
    virtual void GoToNextScene();
    void HandleOnLoadingScreenFinished(int currentScene, int previousScene);
    void HandleOnPageFinished(StoryPage* page);
};

}  // namespace Vorta
