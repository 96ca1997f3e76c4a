/*
 * Checks the window that tells the player how much experience an upgrade still lacks.
 * SetItemToUpgrade is static and runs before Init, which builds the description from the character
 * and amount it was given. OpenStore takes one of two ways: in the menu it raises the static
 * OnStoreOpen event, in a run it shows the store pop-up itself, and both ways deactivate the
 * window. The fixture lets the splash scene run for six seconds before it fetches the game manager
 * and builds its window.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UINotEnougExperienceController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

constexpr int kSplash = 2;
constexpr int kStore = static_cast<int>(VortaPopUpType::Store);

// The window on its own, in the packaged game's menu: no pop-up id shows it.
class NotEnoughExperience : public ::testing::Test {
  protected:
    NotEnoughExperience() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        platform::GameObject* root = world.Create("NotEnoughExperience");
        window = root->AddComponent<UINotEnougExperienceController>();
        description = world.Create("Description", root)->AddComponent<platform::Text>();
        window->DescriptionText = description;
        storeToken_ =
            UINotEnougExperienceController::OnStoreOpen.Subscribe([this] { ++storeAsked; });
    }
    ~NotEnoughExperience() override {
        // The event is static and its handler captures this fixture, so a subscription left behind
        // would count into a destroyed object in the next test.
        UINotEnougExperienceController::OnStoreOpen.Unsubscribe(storeToken_);
    }
    int Top() {
        // -1 stands for no pop-up at all, which lets a test compare the result with an id without
        // checking for null first.
        PlexaRunnerEngine::UIManager* top = game->PopUpManager()->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    UINotEnougExperienceController* window = nullptr;
    platform::Text* description = nullptr;
    int storeAsked = 0;

  private:
    int storeToken_ = 0;
};

TEST_F(NotEnoughExperience, TheDescriptionNamesTheMissingExperienceAndTheCharacter) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        float experience;
        const char* text;
    };
    const Case cases[] = {
        {"an alien", "Crystallor", "Crystallor", 150,
         "You need 150 more experience to upgrade Crystallor."},
        {"an empty id keeps the character", "Crystallor", "", 20,
         "You need 20 more experience to upgrade Crystallor."},
        {"the device", "Shiftcore", "Shiftcore", 7.5f,
         "You need 7.5 more experience to upgrade Shiftcore."},
        {"an unknown id names nobody", "Nobody", "Nobody", 1,
         "You need 1 more experience to upgrade ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first call leaves a character and 999 behind for the second to replace. With an
        // empty second id the character stays Crystallor while the amount still changes from 999
        // to 20.
        UINotEnougExperienceController::SetItemToUpgrade(c.first, 999);
        UINotEnougExperienceController::SetItemToUpgrade(c.second, c.experience);
        window->Init(true);
        EXPECT_EQ(description->text(),
                  std::string(c.text) + "\n\nGet more experience in the store.");
    }
}

TEST_F(NotEnoughExperience, TheStoreButtonAsksTheMenuForTheStoreAndCloses) {
    window->OpenStore();
    world.StepFrames(1);
    EXPECT_EQ(storeAsked, 1);
    // In the menu the event is the whole request: the window must not put the store pop-up in
    // front as well.
    EXPECT_NE(Top(), kStore);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(NotEnoughExperience, InARunTheStoreButtonShowsTheStoreAndCloses) {
    game->GoToLevel("LVL_0003");
    world.StepSeconds(4.0);
    platform::GameObject* root = world.Create("NotEnoughExperience");
    // The run gets a window of its own, made after the level has loaded. The count of 0 below
    // shows that the menu's event stays silent here.
    auto* inRun = root->AddComponent<UINotEnougExperienceController>();
    inRun->OpenStore();
    world.StepFrames(1);
    EXPECT_EQ(storeAsked, 0);
    EXPECT_EQ(Top(), kStore);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(NotEnoughExperience, ExitOnlyCloses) {
    window->Exit();
    world.StepFrames(1);
    EXPECT_EQ(storeAsked, 0);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vorta
