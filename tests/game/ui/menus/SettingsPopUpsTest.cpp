/*
 * Drives the settings window and the language, credits and exit pop-ups around it, mostly by
 * clicking buttons by name as a player would. The fixture boots the game from its splash scene; a
 * test then calls StartRun where it needs a paused run, opens windows with Show, clicks, and lets
 * Settle play out the closing. What happened is read back from the pop-up queue, the active
 * windows, the stored settings record and the audio sources. Windows stack in the order they are
 * shown, so the order of the Show calls is part of each expectation. The last test leaves the
 * fixture aside and builds a language window by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameSettings.h"
#include "game/services/Language.h"
#include "game/services/VortaLanguageManager.h"
#include "game/services/VortaSkybox.h"
#include "game/services/VortaSoundManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UILanguageElementController.h"
#include "game/ui/menus/UILanguageSelectionController.h"
#include "game/ui/menus/UISettingsController.h"
#include "game/ui/menus/UISettingsOptionController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::UIManager;

constexpr int kSplash = 2;
constexpr int kSettings = static_cast<int>(VortaPopUpType::Settings);
constexpr int kLanguage = static_cast<int>(VortaPopUpType::Language);
constexpr int kCredits = static_cast<int>(VortaPopUpType::Credits);
constexpr int kExitGame = static_cast<int>(VortaPopUpType::ExitGame);
// A bare window: what lies under the settings window.
constexpr int kUnder = static_cast<int>(VortaPopUpType::NoMoreLevels);

// The packaged game of a player who has finished the first level, in the menu or in a run.
class SettingsPopUps : public ::testing::Test {
  protected:
    // The returning player is stored before the splash scene loads, so that the boot finds one.
    // The game manager is fetched only after six seconds of stepping, when the start-up has had
    // time to run.
    SettingsPopUps() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        saveToken_ = UISettingsController::OnSave.Subscribe([this] { ++saves; });
    }
    // The OnSave handler captures this and the event is static, so it would outlive the fixture
    // and write to a dead counter. The destructor's body runs before the members go, so the world
    // still exists here.
    ~SettingsPopUps() override { UISettingsController::OnSave.Unsubscribe(saveToken_); }

    // The scene's own: a scene switch brings another.
    VortaPopUpManager* PopUps() { return game->PopUpManager(); }
    // The pop-up shown over what is open, and its main window.
    template <class T>
    T* Show(int popUp) {
        // Null comes back both when the pop-up is not a UIWindowManager and when its main
        // controller is not a T, so callers that use the result assert it first. A frame runs
        // before the controller is read, which gives the new window a chance to set itself up.
        auto* window = dynamic_cast<UIWindowManager*>(PopUps()->Show(popUp, false));
        world.StepFrames(1);
        return window ? dynamic_cast<T*>(window->MainController.Get()) : nullptr;
    }
    UISettingsController* Settings() { return Show<UISettingsController>(kSettings); }
    // Until the close animations have played.
    void Settle() { world.StepSeconds(1.0); }
    // A run paused, as the pause window keeps it under the settings window; the menu's
    // first-time tutorials stay out of the way of the clicks.
    void StartRun() {
        game->GoToLevel("LVL_0002");
        world.StepSeconds(4.0);
        ASSERT_TRUE(game->IsGameplayGameMode());
        game->PauseGame(true);
    }
    // A failed click is reported with the button's name but does not end the test. The frame
    // afterwards lets the click's effects run; closing animations need Settle on top of that.
    void Click(const std::string& button) {
        EXPECT_EQ(platform::UiAutomation::TryClickButtonNamed(button), "") << button;
        world.StepFrames(1);
    }
    // Bottom to top: the window shown last is at the back. Entries whose window is gone are
    // skipped, so they do not appear in the comparisons.
    std::vector<int> Queue() {
        std::vector<int> open;
        auto* manager = PlexaRunnerEngine::PopUpManager::Instance();
        for (const auto& window : manager->PopUpQueue())
            if (window) open.push_back(window->PopUpType);
        return open;
    }
    // False has two causes, a pop-up the manager has no window for and one that exists but is
    // hidden. Being in the queue is a separate matter: a window under the credits is queued and
    // not active.
    bool Active(int popUp) {
        UIManager* window = PopUps()->GetUiManager(popUp);
        return window && window->gameObject()->activeInHierarchy();
    }
    // Asks the game manager for the settings record afresh at each call, so the tests compare what
    // was saved and not the switches held by the open window.
    static std::shared_ptr<VortaGameSettings> Stored() {
        return PlexaRunnerEngine::GameManager::LoadSettingsStatic<VortaGameSettings>(true);
    }
    VortaSoundManager* Sounds() { return dynamic_cast<VortaSoundManager*>(game->SoundManager()); }
    // Each link may be missing: the sound manager, the current music id, its item and its audio
    // source. A missing one reads as no music playing.
    bool MusicPlaying() {
        VortaSoundManager* sounds = Sounds();
        SoundEffectController* music =
            sounds && sounds->currentMusicId ? sounds->Item(*sounds->currentMusicId) : nullptr;
        platform::AudioSource* source = music ? music->AudioSrc() : nullptr;
        return source && source->isPlaying();
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    int saves = 0;

  private:
    int saveToken_ = 0;
};

// Each toggle saves the record at once and switches its channel, in a run the skybox's
// ambience too; the window shows the stored switches again when it is next opened.
TEST_F(SettingsPopUps, EveryToggleStoresItsSwitchAndAppliesItAtOnce) {
    StartRun();
    auto* skybox = platform::World::Current().FindObjectOfType<VortaSkybox>();
    ASSERT_TRUE(skybox && skybox->audiosource);
    UISettingsController* settings = Settings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(MusicPlaying());
    constexpr float kAmbience = VortaSkybox::AMBIENCE_VOLUME;
    // The pointer to member lets one loop check a different field of the record for each button.
    // The last three values are the state of all the channels after the click, including those the
    // click must leave alone.
    struct Case {
        const char* button;
        bool VortaGameSettings::*stored;
        bool isOn;
        bool musicPlaying;
        float effectsVolume;
        float ambienceVolume;
    };
    // The rows depend on their order, because all clicks land on the same open window and each
    // toggle flips what the row before left. Music goes off and on again, then sound does;
    // switching sound off takes effects and ambience to 0 while the music plays on. The last two
    // rows switch a setting off and leave every channel as it was.
    const Case cases[] = {
        {"SettingsMusicToggle", &VortaGameSettings::MusicEnabled, false, false, 1.f, kAmbience},
        {"SettingsMusicToggle", &VortaGameSettings::MusicEnabled, true, true, 1.f, kAmbience},
        {"SettingsSoundToggle", &VortaGameSettings::SoundEnabled, false, true, 0.f, 0.f},
        {"SettingsSoundToggle", &VortaGameSettings::SoundEnabled, true, true, 1.f, kAmbience},
        {"SettingsNotificationsToggle", &VortaGameSettings::NotificationsEnabled, false, true, 1.f,
         kAmbience},
        {"SettingsParentalControlToggle", &VortaGameSettings::ParentalControl, false, true, 1.f,
         kAmbience},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.isOn ? " on" : " off"));
        Click(c.button);
        EXPECT_EQ((*Stored()).*c.stored, c.isOn);
        EXPECT_EQ(MusicPlaying(), c.musicPlaying);
        ASSERT_TRUE(Sounds()->FXSource);
        EXPECT_FLOAT_EQ(Sounds()->FXSource->volume(), c.effectsVolume);
        EXPECT_FLOAT_EQ(skybox->audiosource->volume(), c.ambienceVolume);
    }
    // The window is closed and shown again so that its toggles are set up anew. Music was clicked
    // twice and is back on; notifications and parental control were clicked once and stay off.
    settings->Close();
    Settle();
    settings = Settings();
    EXPECT_TRUE(settings->Music->IsOn);
    EXPECT_FALSE(settings->Notifications->IsOn);
    EXPECT_FALSE(settings->ParentalControl->IsOn);
    EXPECT_EQ(settings->Version->text(), "v2.0.0");
}

// SaveAndClose raises OnSave when a run is in progress and not in the menu, but closes the window
// in both places. The menu case has to come first, since the fixture starts in the menu and
// StartRun leaves it for the rest of the test.
TEST_F(SettingsPopUps, SaveAndCloseTellsTheRunOnly) {
    struct Case {
        const char* name;
        bool inRun;
        int saves;
    };
    const Case cases[] = {{"in the menu", false, 0}, {"in a run", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inRun) StartRun();
        // The counter belongs to the fixture and would carry over, so it is cleared for each case
        // before the window is shown.
        saves = 0;
        UISettingsController* settings = Settings();
        ASSERT_TRUE(settings);
        settings->SaveAndClose();
        EXPECT_EQ(saves, c.saves);
        // The window counts as active until its closing animation is over, so the check waits for
        // it.
        Settle();
        EXPECT_FALSE(Active(kSettings));
    }
}

// The label names the current language by its key; a list too short for it leaves the label.
TEST_F(SettingsPopUps, TheLanguageLabelTakesTheKeyOfTheCurrentLanguage) {
    // The language is applied before the window is shown, because the label is filled in while the
    // window sets itself up.
    game->LanguageManager()->ApplyNewLanguage(Language::Ru, true);
    UISettingsController* settings = Settings();
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->LanguageKeys.size(), 10u);
    EXPECT_EQ(settings->LanguageText->text(), "Русский");

    settings->LanguageKeys.resize(4);
    // With the Russian name still in the label, a skipped write and a repeated one would look the
    // same. The placeholder text tells them apart.
    settings->LanguageText->SetText("unchanged");
    settings->InitLanguageText();
    EXPECT_EQ(settings->LanguageText->text(), "unchanged");
}

// The choice is live at once, shown by the settings window when the language pop-up goes, and
// stored only by the settings window's save.
TEST_F(SettingsPopUps, AChosenLanguageIsStoredBySaveAndNotByClose) {
    StartRun();
    struct Case {
        const char* leaveWith;
        int storedLanguage;
    };
    // The stored numbers are Language values: 0 is what the run starts with and 2 is Language::Fr.
    // Closing comes first and leaves 0 in the store, so the saving case also finds 0 before its
    // click and 2 after it.
    const Case cases[] = {{"SettingsCloseButton", 0}, {"SettingsSaveButton", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaveWith);
        // Puts the live language back, as the round before left French applied; otherwise the
        // label could read French without any choice being made in this round.
        game->LanguageManager()->ApplyNewLanguage(Language::Default, true);
        UISettingsController* settings = Settings();
        ASSERT_TRUE(settings);
        Click("SettingsLanguageButton");
        EXPECT_EQ(Queue().back(), kLanguage);
        Click("LanguageButton_fr");
        EXPECT_EQ(game->LanguageManager()->CurrentLanguage, Language::Fr);
        Click("LanguageBackButton");
        EXPECT_EQ(Queue().back(), kSettings);
        EXPECT_EQ(settings->LanguageText->text(), "Français");
        // Checked between the choice and the way out: at this point French is live and on the
        // label, yet the record still holds 0.
        EXPECT_EQ(Stored()->CurrentLanguage, 0);
        Click(c.leaveWith);
        Settle();
        EXPECT_EQ(Stored()->CurrentLanguage, c.storedLanguage);
    }
}

// Credits hide the settings window and give it back; terms leave it for the window under it.
// Neither leaves a hidden window on the stack.
TEST_F(SettingsPopUps, CreditsAndTermsCloseThroughThePopUpManager) {
    StartRun();
    // A window beneath gives the queue something to fall back to, so that closing settings can be
    // told from emptying the whole stack.
    Show<UIWindowController>(kUnder);
    ASSERT_TRUE(Settings());
    Click("SettingsCreditsButton");
    // Credits go on top without taking settings out: settings stays in the queue but is inactive
    // until the back button removes the credits.
    EXPECT_EQ(Queue(), (std::vector<int>{kUnder, kSettings, kCredits}));
    EXPECT_FALSE(Active(kSettings));
    Click("CreditsBackButton");
    EXPECT_EQ(Queue(), (std::vector<int>{kUnder, kSettings}));
    EXPECT_TRUE(Active(kSettings));
    EXPECT_FALSE(Active(kCredits));

    Click("SettingsTermsButton");
    // Terms closes settings itself, so the queue drops to the window beneath once the animation
    // has played. The credits steps above need no such wait, because settings is only hidden and
    // shown again there.
    Settle();
    EXPECT_EQ(Queue(), (std::vector<int>{kUnder}));
    EXPECT_TRUE(Active(kUnder));
    EXPECT_FALSE(Active(kSettings));
}

// Every way out of the settings window is a dismissal the window under it hears.
TEST_F(SettingsPopUps, EveryWayOutOfTheSettingsWindowIsADismissal) {
    StartRun();
    struct Case {
        const char* name;
        void (*leave)();
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // the table holds.
    const Case cases[] = {
        {"save", [] { platform::UiAutomation::ClickButtonNamed("SettingsSaveButton"); }},
        {"close", [] { platform::UiAutomation::ClickButtonNamed("SettingsCloseButton"); }},
        {"back key", [] { platform::BackKey::Press(); }},
        {"terms", [] { platform::UiAutomation::ClickButtonNamed("SettingsTermsButton"); }},
    };
    // Shown once, outside the loop: it has to survive all four ways out and be on top again after
    // each of them.
    Show<UIWindowController>(kUnder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Settings());
        int dismissals = 0;
        // The subscription starts after the assertion, so a failed showing cannot leave it behind,
        // and ends within the same round, because the lambda refers to that round's counter. It
        // counts settings alone: the comparison adds 1 for that type and 0 for others.
        const int token = PlexaRunnerEngine::PopUpManager::OnPopUpDismissed.Subscribe(
            [&](UIManager* window) { dismissals += window->PopUpType == kSettings; });
        c.leave();
        Settle();
        PlexaRunnerEngine::PopUpManager::OnPopUpDismissed.Unsubscribe(token);
        // Exactly one is expected, so a way out that reported the dismissal twice would fail just
        // as one that reported none.
        EXPECT_EQ(dismissals, 1);
        EXPECT_EQ(Queue(), (std::vector<int>{kUnder}));
        EXPECT_TRUE(Active(kUnder));
    }
}

// The exit pop-up is opened three times over the same two windows and left by the back key, by
// continue and by exit. Each time it alone leaves the queue, with settings on top again.
TEST_F(SettingsPopUps, TheExitPopUpClosesOnTheBackKeyAndQuitsOnExit) {
    StartRun();
    Show<UIWindowController>(kUnder);
    ASSERT_TRUE(Settings());
    ASSERT_TRUE(Show<UIWindowController>(kExitGame));
    platform::BackKey::Press();
    world.StepFrames(2);
    EXPECT_EQ(Queue(), (std::vector<int>{kUnder, kSettings})) << "with pop-ups queued";

    ASSERT_TRUE(Show<UIWindowController>(kExitGame));
    Click("ExitContinueButton");
    EXPECT_EQ(Queue(), (std::vector<int>{kUnder, kSettings}));
    // Read before the exit button is touched, so that the request found further down can only stem
    // from that click.
    EXPECT_FALSE(platform::Application::QuitRequested());

    ASSERT_TRUE(Show<UIWindowController>(kExitGame));
    Click("ExitGameButton");
    EXPECT_TRUE(platform::Application::QuitRequested());
    EXPECT_EQ(Queue(), (std::vector<int>{kUnder, kSettings}));
}

// The language pop-up's own rules, on a window built here: the current language ticked after a
// moment, one tick at a time, a language without a button ignored, and the highlight placed
// at once or moved until it is close.
TEST(UILanguageSelection, TheHighlightAndTicksFollowTheChoice) {
    platform::testing::TestWorld world;
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    // Applied before Init, as Init ticks and highlights whatever language is current at that
    // moment.
    languages->ApplyNewLanguage(Language::It, true);
    platform::Sprite selected;
    platform::Sprite deselected;
    platform::GameObject* root = world.Create("Languages");
    auto* window = root->AddComponent<UILanguageSelectionController>();
    window->Selector = world.Create("Selector", root)->AddComponent<platform::RectTransform>();
    window->SelectorSpeed = 10.f;
    for (Language language : {Language::En, Language::Fr, Language::It}) {
        platform::GameObject* button = world.Create("Button", root);
        // The height encodes the language, so the selector's position tells which button it is on:
        // English at 10, French at 20 and Italian at 30.
        button->transform()->SetPosition({0.f, 10.f * static_cast<float>(language), 0.f});
        auto* element = button->AddComponent<UILanguageElementController>();
        element->Language = language;
        element->BGImage = button->AddComponent<platform::Image>();
        element->Checker = world.Create("Tick", button)->AddComponent<platform::RectTransform>();
        element->SelectedSprite = &selected;
        element->DeSelectedSprite = &deselected;
        window->Languages.push_back(element);
    }
    // A language counts as ticked only if its check mark is active and its background has the
    // selected sprite, so a half-updated button reads as unticked. Sprites are compared by
    // address.
    const auto ticked = [&] {
        std::vector<bool> ticks;
        for (const auto& element : window->Languages)
            ticks.push_back(element->Checker->gameObject()->activeSelf() &&
                            element->BGImage->sprite() == &selected);
        return ticks;
    };

    window->Init(true);
    // The tick for the current language arrives a moment after Init, so more than one frame has to
    // pass before it is read.
    world.StepSeconds(0.6);
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(window->Selector->position().y, 30.f);

    // Japanese has no element in the list, so the choice is dropped before it reaches the language
    // manager and Italian stays current.
    window->SelectLanguage(static_cast<int>(Language::Ja));
    EXPECT_EQ(languages->CurrentLanguage, Language::It) << "no button for it";
    window->SelectLanguage(static_cast<int>(Language::En));
    EXPECT_EQ(languages->CurrentLanguage, Language::En);
    EXPECT_EQ(ticked(), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(window->Selector->position().y, 10.f);

    // Passing false makes the selector travel instead of jump. It starts at 10, lies strictly
    // between 10 and 20 one frame later, and ends at exactly 20 with IsMoving cleared. The French
    // tick comes with the move, although SelectLanguage is not called here.
    window->MoveSelectorToLanguage(window->GetLanguageElement(Language::Fr), false);
    EXPECT_TRUE(window->IsMoving);
    world.StepFrames(1);
    const float first = window->Selector->position().y;
    EXPECT_GT(first, 10.f);
    EXPECT_LT(first, 20.f);
    world.StepSeconds(2.0);
    EXPECT_FALSE(window->IsMoving);
    EXPECT_FLOAT_EQ(window->Selector->position().y, 20.f);
    EXPECT_EQ(ticked(), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace Vorta
