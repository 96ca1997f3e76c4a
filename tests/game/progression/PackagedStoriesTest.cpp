/*
 * Walks through the packaged comic stories and checks that what they refer to can be loaded and
 * shown. It loads the story scene, takes the StoryManager from the game manager, and follows each
 * story id to its music and pages, each page to its cells, and each cell to its animator, images
 * and caption keys. Every caption found is looked up in every listed language. Pointers are
 * asserted before they are followed, so a missing asset ends the test at that point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/VortaGameManager.h"
#include "game/progression/Story.h"
#include "game/progression/StoryCell.h"
#include "game/progression/StoryManager.h"
#include "game/progression/StoryPage.h"
#include "game/services/VortaLocalizedText.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"

namespace Vorta {
namespace {

constexpr int kStoryScene = 4;
const char* const kLanguages[] = {"en", "fr", "it", "ru", "tr", "es", "pt", "ko", "ja"};

// The captions a cell shows, by language key.
std::vector<std::string> CaptionKeys(const StoryCell& cell) {
    std::vector<std::string> keys;
    for (const auto* text : cell.gameObject()->GetComponentsInChildren<VortaLocalizedText>(true))
        keys.push_back(text->localizedKey);
    return keys;
}

// One image with some opacity is enough. A cell without images, or with fully transparent ones,
// counts as drawing nothing.
bool DrawsSomething(const StoryCell& cell) {
    for (const auto* image : cell.gameObject()->GetComponentsInChildren<platform::Image>(true))
        if (image->color().a > 0.f) return true;
    return false;
}

// The comics told between the adventure's bands, as the story scene finds them: each a few
// pages of drawn cells that pace themselves, with captions in every language.
TEST(PackagedStoriesTest, EachBandsStoryLoadsWithItsPagesCellsMusicAndCaptions) {
    platform::testing::TestWorld world;
    platform::SceneManager::LoadScene(kStoryScene);
    // One frame is run after loading so the scene's objects can start before the game manager is
    // asked for its stories.
    world.StepFrames(1);
    StoryManager* stories = VortaGameManager::Instance()->StoryManager();
    ASSERT_TRUE(stories);
    stories->Init(true);

    for (const char* id : {"UI_Cinematic_01", "UI_Cinematic_02", "UI_Cinematic_03",
                           "UI_Cinematic_04", "UI_Cinematic_05", "UI_Cinematic_06"}) {
        // The traces nest by story, page and cell, so a failure inside the loops names the asset
        // it belongs to.
        SCOPED_TRACE(id);
        Story* story = stories->GetStory(id);
        ASSERT_TRUE(story);
        EXPECT_EQ(story->Id, id);
        // The story holds just the name of its music, and the folder is put in front of it here.
        EXPECT_TRUE(
            platform::Resources::Load<platform::AudioClip>("Story/Music/" + story->StoryMusicId));
        EXPECT_GE(story->PagesList.size(), 3u);
        EXPECT_LE(story->PagesList.size(), 5u);
        for (const StoryPageData& entry : story->PagesList) {
            SCOPED_TRACE(entry.Path);
            const StoryPage* page = StoryPage::LoadPage(entry.Path);
            ASSERT_TRUE(page);
            EXPECT_FALSE(page->CellDataList.empty());
            // Kept per page and not per cell: a cell may go without a caption as long as another
            // cell on its page has one.
            bool captioned = false;
            for (const StoryCellData& data : page->CellDataList) {
                SCOPED_TRACE(data.Path);
                const StoryCell* cell = StoryCell::LoadCell(data.Path);
                ASSERT_TRUE(cell);
                const auto* animator = cell->GetComponent<platform::Animator>();
                // A cell's timing comes from its animation, so an animator without a controller is
                // not enough.
                EXPECT_TRUE(animator && animator->runtimeAnimatorController());
                EXPECT_TRUE(DrawsSomething(*cell));
                for (const std::string& key : CaptionKeys(*cell)) {
                    captioned = true;
                    for (const char* iso : kLanguages) {
                        // Asserted because after a failed switch the lookups below would answer
                        // for the previous language under this one's name.
                        ASSERT_TRUE(platform::Localization::SetLanguage(iso));
                        // Having the key is not enough, since a translation can be present but
                        // empty.
                        EXPECT_TRUE(platform::Localization::HasKey(key) &&
                                    !platform::Localization::Get(key).empty())
                            << key << " in " << iso;
                    }
                }
            }
            EXPECT_TRUE(captioned);
        }
    }
}

}  // namespace
}  // namespace Vorta
