#pragma once

#include <map>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/ui/hud/UITutorialData.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UITutorial;

// The registry of the overlay UI tutorials and the loader of their templates. An empty
// registry, an unknown id and a row that makes no tutorial are said on the engine's log.
class UITutorialManager : public PlexaRunnerEngine::Singleton<UITutorialManager> {
    PLATFORM_TYPE(UITutorialManager, PlexaRunnerEngine::Singleton<UITutorialManager>)

    static constexpr const char* DEFAULT_UI_TUTORIALS_PATH = "UITutorials/";

    std::vector<UITutorialData> UITutorialList;
    std::map<std::string, UITutorialData> Tutorials;
    // The last tutorial made; the back key clears it.
    platform::Ref<UITutorial> ActualTutorial;

    // Only a forced call reloads the registry.
    virtual void Init(bool forceInit);
    virtual void LoadTutorials();
    // None (and a warning) for an id the registry lacks.
    virtual const UITutorialData* GetTutorialById(const std::string& id);
    // A new copy of the tutorial's template, made the current tutorial; none when the id has
    // no row, the row is outside its level window, has no path or the path no template.
    virtual UITutorial* InstantiateTutorial(const std::string& id);
    // Whether the player's highest unlocked level lies strictly inside the row's window; a
    // bound of -1 never offers it.
    virtual bool CheckTutorial(const UITutorialData& tutorial);
};

}  // namespace Vorta
