/*
 * Plays the packaged stories in their real scene and checks what is shown, what is heard and what
 * happens afterwards. A story id, the game mode to start and a level are left in the preferences;
 * the story mode picks them up, plays a page cell by cell, and hands mode and level to the loading
 * manager for the gameplay scene. Page ends are counted through a static event, and sounds are
 * read from the audio system's log. Several tests run more than one story in the same world, so
 * they let a hand-over finish before the next story begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/progression/StoryCell.h"
#include "game/progression/StoryPage.h"
#include "game/progression/VortaStoryGameMode.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

using platform::Prefs;

// Build indices of the two scenes, as used by the scene manager and the loading manager.
constexpr int kGameplay = 3;
constexpr int kStory = 4;

// The packaged story scene. The tests make their own hand-overs, so they start in the story
// scene itself rather than in the splash, whose cold start would make one of its own.
class VortaStoryGameModeTest : public ::testing::Test {
  protected:
    // The scene is loaded and stepped one frame before the loading manager is fetched and the page
    // counter is attached.
    VortaStoryGameModeTest() {
        platform::SceneManager::LoadScene(kStory);
        world.StepFrames(1);
        loading = VortaLoadingManager::Instance();
        token = StoryPage::OnPageFinished.Subscribe([this](StoryPage*) { ++pagesFinished; });
    }
    // The event is static, and its handler counts into this object.
    ~VortaStoryGameModeTest() override { StoryPage::OnPageFinished.Unsubscribe(token); }

    // Looks at the request held by the loading manager, so it is true as soon as the hand-over is
    // made, before the gameplay scene is up. The data is tested for null before its level is read.
    bool HandedOver(int mode, const std::string& level) {
        return loading->NextScene == kGameplay && loading->GameModeToStart == mode &&
               loading->GameModeInitialData && loading->GameModeInitialData->LevelToInit == level;
    }
    // Leftover keys would be picked up by the next visit to the story scene, so all three have to
    // be gone.
    bool PrefsCleaned() {
        return !Prefs::HasKey(VortaStoryGameMode::PREF_STORY_ID) &&
               !Prefs::HasKey(VortaStoryGameMode::PREF_GAMEMODETOSTART_ID) &&
               !Prefs::HasKey(VortaStoryGameMode::PREF_LEVEL_ID);
    }
    // Null when no cell is on show.
    StoryCell* ShownCell() { return platform::World::Current().FindObjectOfType<StoryCell>(); }
    // The log grows for as long as the world lives. Tests note its size first and look only at
    // what was added later.
    const std::deque<platform::PlayedSound>& Played() {
        return world.engine().GetSystem<platform::AudioSystem>()->played();
    }

    platform::testing::TestWorld world;
    VortaLoadingManager* loading = nullptr;
    int pagesFinished = 0;
    int token = 0;
};

TEST_F(VortaStoryGameModeTest, TheIntroPlaysItsPageToTheEndThenStartsTheFirstLevel) {
    VortaStoryGameMode::ShowStoryScene("UI_Cinematic_00", 3, "LVL_0001");
    // After 2.5 s the scene has switched and the cell is showing, but its page is not over. The
    // story id has already been taken out of the preferences.
    world.StepSeconds(2.5);
    ASSERT_EQ(loading->GetCurrentScene(), kStory);
    StoryCell* cell = ShownCell();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Prefs::HasKey(VortaStoryGameMode::PREF_STORY_ID));
    EXPECT_EQ(pagesFinished, 0);

    // At 6.0 s in total the single cell has run out, which finishes the page and makes the
    // hand-over.
    world.StepSeconds(3.5);
    EXPECT_EQ(pagesFinished, 1);
    EXPECT_TRUE(HandedOver(3, "LVL_0001"));
    EXPECT_TRUE(PrefsCleaned());
    world.StepSeconds(2.0);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), kGameplay);
}

TEST_F(VortaStoryGameModeTest, TheIntroPlaysItsMusicAndItsCellsEffectUnderTheMusicSwitch) {
    struct Case {
        bool music;
        float musicVolume;
        int effects;
    };
    // With music off the theme is still started, but at volume zero, while the cell's effect is
    // not played at all.
    for (const Case& c : {Case{true, 1.f, 1}, Case{false, 0.f, 0}}) {
        SCOPED_TRACE(c.music);
        VortaGameManager* game = VortaGameManager::Instance();
        game->Settings()->MusicEnabled = c.music;
        game->SaveSettings();
        const size_t before = Played().size();
        VortaStoryGameMode::ShowStoryScene("UI_Cinematic_00", 3, "LVL_0001");
        world.StepSeconds(6.0);
        EXPECT_TRUE(HandedOver(3, "LVL_0001"));
        // Copies the new entries, so the iterators below do not depend on a log that keeps
        // growing.
        std::vector<platform::PlayedSound> story(Played().begin() + long(before), Played().end());
        const auto music = std::find_if(story.begin(), story.end(), [](const auto& played) {
            return played.clip == "Cinematic_00_Theme";
        });
        ASSERT_NE(music, story.end());
        EXPECT_EQ(music->source, "SoundManager");
        EXPECT_FALSE(music->oneShot);
        EXPECT_FLOAT_EQ(music->volume, c.musicVolume);
        EXPECT_EQ(std::count_if(story.begin(), story.end(),
                                [](const auto& played) {
                                    return played.clip == "Cinematic_00_Cell_01_Reveal" &&
                                           played.oneShot && played.source == "SoundManager";
                                }),
                  c.effects);
        world.StepSeconds(2.0);
        ASSERT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), kGameplay);
        // The story has led into gameplay, so the next round goes back to the scene the fixture
        // starts from.
        platform::SceneManager::LoadScene(kStory);
        world.StepFrames(1);
    }
}

// The comics told between the bands: the scene plays the first page's cells one after another,
// each revealed with its story's sound over the story's theme, and then starts the level.
TEST_F(VortaStoryGameModeTest, EachBandsStoryPlaysItsFirstPageThenStartsTheLevelHandedOver) {
    VortaGameManager* game = VortaGameManager::Instance();
    game->Settings()->MusicEnabled = true;
    game->SaveSettings();
    std::vector<std::string> shown;
    // Collects the ids in the order the cells appear, which checks their sequence as well as their
    // number.
    const int cells =
        StoryCell::OnCellShowed.Subscribe([&shown](StoryCell* cell) { shown.push_back(cell->Id); });
    for (const std::string number : {"01", "02", "03", "04", "05", "06"}) {
        const std::string story = "UI_Cinematic_" + number;
        SCOPED_TRACE(story);
        shown.clear();
        pagesFinished = 0;
        const size_t before = Played().size();
        VortaStoryGameMode::ShowStoryScene(story, 3, "LVL_0002");
        // Three cells of 3 s each, after the switch into the scene.
        double seconds = 0.0;
        // Advances in quarter seconds and stops soon after the page ends. The limit of 15 s keeps
        // a story that never finishes from looping on.
        for (; seconds < 15.0 && pagesFinished == 0; seconds += 0.25) world.StepSeconds(0.25);
        EXPECT_GT(seconds, 9.0);
        EXPECT_EQ(pagesFinished, 1);
        EXPECT_TRUE(HandedOver(3, "LVL_0002"));
        // The shown cells are instances of templates, so their ids end in "(Clone)". For story 01
        // the first is UI_Cinematic_01_Page_01_Cell_01(Clone).
        const std::string cell = story + "_Page_01_Cell_0";
        EXPECT_EQ(shown, (std::vector<std::string>{cell + "1(Clone)", cell + "2(Clone)",
                                                   cell + "3(Clone)"}));
        std::vector<platform::PlayedSound> played(Played().begin() + long(before), Played().end());
        const auto count = [&played](const std::string& clip, bool oneShot) {
            return std::count_if(played.begin(), played.end(), [&](const auto& sound) {
                return sound.clip == clip && sound.oneShot == oneShot;
            });
        };
        // The theme runs once under the whole page and is not a one-shot. The reveal is one clip
        // per story, played again for each of the three cells.
        EXPECT_EQ(count("Cinematic_" + number + "_Theme", false), 1);
        EXPECT_EQ(count("Cinematic_" + number + "_Cell_Reveal", true), 3);
        world.StepSeconds(2.0);
    }
    // The handler refers to the local list above, so it must not outlive this test.
    StoryCell::OnCellShowed.Unsubscribe(cells);
}

TEST_F(VortaStoryGameModeTest, TheScreensSkipAndNextPageButtonsLeaveTheIntroAtOnce) {
    for (const char* button : {"SkipButton", "NextPageButton"}) {
        SCOPED_TRACE(button);
        pagesFinished = 0;
        VortaStoryGameMode::ShowStoryScene("UI_Cinematic_00", 3, "LVL_0001");
        world.StepSeconds(2.5);
        ASSERT_EQ(loading->GetCurrentScene(), kStory);
        // The cell is still playing here, so the end of the page below is the button's doing.
        ASSERT_EQ(pagesFinished, 0);
        // No time passes between the click and the checks: the page finishes and the hand-over is
        // made within the click itself.
        EXPECT_TRUE(platform::UiAutomation::ClickButtonNamed(button));
        EXPECT_EQ(pagesFinished, 1);
        EXPECT_TRUE(HandedOver(3, "LVL_0001"));
        EXPECT_TRUE(PrefsCleaned());
        world.StepSeconds(10.0);
    }
}

TEST_F(VortaStoryGameModeTest, ReplayingTheIntroChainsItsContinuationThenReturnsToTheMenu) {
    // The level is a marker here and not a level id. It makes the end of the intro lead into the
    // next story, and mode 2 is started only after that.
    VortaStoryGameMode::ShowStoryScene("UI_Cinematic_00", 2, "ShowNextCinematic");
    world.StepSeconds(6.0);
    EXPECT_EQ(pagesFinished, 1);
    // The scene reloads into the continuation, which plays its first page.
    world.StepSeconds(4.0);
    StoryCell* cell = ShownCell();
    ASSERT_TRUE(cell);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix and leaves the cell number open.
    EXPECT_EQ(cell->Id.rfind("UI_Cinematic_01_Page_01_", 0), 0u) << cell->Id;
    EXPECT_EQ(pagesFinished, 1);
    // Long enough for the continuation's three cells of 3 s each and the switch that follows.
    world.StepSeconds(12.0);
    EXPECT_EQ(pagesFinished, 2);
    VortaGameManager* game = VortaGameManager::Instance();
    ASSERT_TRUE(game->CurrentGameMode());
    EXPECT_EQ(game->CurrentGameMode()->GameModeType, 2);
    ASSERT_TRUE(game->GameModeInitialData());
    // A single space, not an empty string: the marker is not passed on to the menu as a level.
    EXPECT_EQ(game->GameModeInitialData()->LevelToInit, " ");
    EXPECT_TRUE(PrefsCleaned());
}

TEST_F(VortaStoryGameModeTest, AStoryThatCannotPlayHandsOverAtOnce) {
    // The first case leaves the story id unset; the second names a story that cannot be loaded.
    // Both must give the player the level and not an empty screen.
    for (const char* storyId : {"", "UI_Cinematic_99"}) {
        SCOPED_TRACE(storyId);
        Prefs::SetInt(VortaStoryGameMode::PREF_GAMEMODETOSTART_ID, 3);
        Prefs::SetString(VortaStoryGameMode::PREF_LEVEL_ID, "LVL_0002");
        if (*storyId) Prefs::SetString(VortaStoryGameMode::PREF_STORY_ID, storyId);
        // The preferences are written by hand and the scene is switched directly, so the story
        // mode meets them without ShowStoryScene in between.
        loading->SwitchScene(kStory, true, 0, 3, 36, "");
        world.StepSeconds(2.5);
        EXPECT_TRUE(HandedOver(3, "LVL_0002"));
        EXPECT_TRUE(PrefsCleaned());
        world.StepSeconds(30.0);
    }
}

TEST_F(VortaStoryGameModeTest, ACellWithoutAnAnimatorDoesNotHoldThePlayerInTheStory) {
    // Once the switch has unloaded what it could, and before the story starts.
    const int loaded = VortaLoadingManager::OnSceneLoaded.Subscribe([](int) {
        auto* cell = platform::Resources::Load<StoryCell>("Story/Cells/UI_Cinematic_00_Cell_01");
        if (cell) platform::Object::DestroyImmediate(cell->GetComponent<platform::Animator>());
    });
    VortaStoryGameMode::ShowStoryScene("UI_Cinematic_00", 3, "LVL_0001");
    world.StepSeconds(2.5);
    VortaLoadingManager::OnSceneLoaded.Unsubscribe(loaded);

    // A normal intro is still on its cell at 2.5 s. Here the page is already finished, so the cell
    // was passed over without waiting.
    EXPECT_EQ(pagesFinished, 1);
    EXPECT_TRUE(HandedOver(3, "LVL_0001"));
}

TEST_F(VortaStoryGameModeTest, APageShowsItsCellsOneAfterAnotherAndFinishesOnceAfterTheLast) {
    auto* page = world.Create("Page")->AddComponent<StoryPage>();
    // The middle entry names no existing template. It is skipped while the cache is built, which
    // leaves two cells, and the same template may appear twice.
    page->CellDataList = {
        {"UI_Cinematic_00_Cell_01"}, {"Missing_Cell"}, {"UI_Cinematic_00_Cell_01"}};
    page->Init(false);
    ASSERT_EQ(page->CellCache.size(), 2u);
    page->Show();
    // Show puts up the first cell at once, without waiting for a frame.
    EXPECT_EQ(page->transform()->childCount(), 1);

    world.StepSeconds(3.2);
    // A cell lasts about 3 s, so after 3.2 s the second one is up. The first stays on the page,
    // which makes two children.
    EXPECT_EQ(page->transform()->childCount(), 2);
    EXPECT_EQ(pagesFinished, 0);
    world.StepSeconds(3.2);
    EXPECT_EQ(pagesFinished, 1);
    // Time after the last cell must not finish the page again.
    world.StepSeconds(3.2);
    EXPECT_EQ(pagesFinished, 1);

    auto* empty = world.Create("Empty page")->AddComponent<StoryPage>();
    empty->Init(false);
    empty->Show();
    // A page without cells finishes inside Show, so it cannot hold up the story.
    EXPECT_EQ(pagesFinished, 2);
}

}  // namespace
}  // namespace Vorta
