#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace Vorta {

class UIHUDGameplay;
class UIHUDMenu;

// Finds or creates the two HUD windows, which are not pop-ups.
class HUDInstancer {
  public:
    HUDInstancer() = delete;

    static constexpr const char* HUDPath = "UI/PopUps/UI_GameHUD";
    static constexpr const char* MainMenuPath = "UI/PopUps/UI_MainMenu";

    static UIHUDMenu* InstantiateMainMenu();
    static UIHUDGameplay* InstantiateHUD();

  private:
    // The scene's window of type T, else a new one from the template, drawn over its siblings.
    template <class T>
    static T* FindOrInstantiate(const std::string& path) {
        if (T* inScene = platform::World::Current().FindObjectOfType<T>()) return inScene;
        T* original = platform::Resources::Load<T>(path);
        if (!original) return nullptr;
        T* created = platform::Object::Instantiate(original);
        created->transform()->SetAsLastSibling();
        return created;
    }
};

}  // namespace Vorta
