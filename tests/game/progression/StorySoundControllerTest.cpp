/*
 * Loads a small JSON scene with a sound manager, a story screen and one cell, and checks how the
 * screen's sound controller finds, caches, plays and unloads clips. A request starts at the
 * controller or at the cell, which passes it on through its StoryController reference, and ends at
 * the manager's effect source or music source. The tests read the outcome from those two sources
 * and from the controller's two caches. The game's settings exist before a scene does, so a test
 * can set the switches first and then load the scene under them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "game/flow/VortaGameManager.h"
#include "game/progression/StoryCell.h"
#include "game/progression/StoryController.h"
#include "game/progression/StorySoundController.h"
#include "game/services/VortaSoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

// Bare clip names, without a folder. The controller puts its base path in front, so this one is
// cached as Story/Sound/Cinematic_00_Cell_01_Reveal.
constexpr const char* kEffect = "Cinematic_00_Cell_01_Reveal";
constexpr const char* kMusic = "Cinematic_00_Theme";

// A story screen beside the scene's "SoundManager", and one cell of it.
constexpr const char* kScene = R"({"name": "Story", "objects": [
    {"name": "SoundManager", "components": [
        {"type": "Vorta.VortaSoundManager", "fields": {"MusicSource": {"ref": 1},
         "FXSource": {"ref": 2}}},
        {"type": "AudioSource", "id": 1, "fields": {"loop": true, "playOnAwake": false}},
        {"type": "AudioSource", "id": 2, "fields": {"playOnAwake": false}}]},
    {"name": "StoryScreen", "transform": {"type": "RectTransform"}, "components": [
        {"type": "Vorta.StoryController", "id": 3, "fields": {"StorySoundController": {"ref": 4}}},
        {"type": "Vorta.StorySoundController", "id": 4}]},
    {"name": "Cell_A", "transform": {"type": "RectTransform"},
     "components": [{"type": "Vorta.StoryCell"}]}]})";

// Holds one world and pointers into the scene last loaded. The pointers are null until Load runs,
// so a test calls Load before it plays or counts anything.
class StorySoundControllerTest : public ::testing::Test {
  protected:
    StorySoundControllerTest() {
        // The settings are reached through the game manager, and Switch may run before Load, so
        // the manager is initialised here rather than with the scene.
        game = VortaGameManager::Instance();
        game->Init(true);
    }

    // Can run more than once in a test. Objects are fetched by name, so the ones from an earlier
    // call have to be destroyed first, or a lookup could return the old object.
    void Load() {
        world.LoadScene(kScene);
        sounds = platform::GameObject::Find("SoundManager")->GetComponent<VortaSoundManager>();
        story = platform::GameObject::Find("StoryScreen")->GetComponent<StorySoundController>();
        cell = platform::GameObject::Find("Cell_A")->GetComponent<StoryCell>();
        // As its page sets it.
        cell->StoryController =
            platform::GameObject::Find("StoryScreen")->GetComponent<StoryController>();
        cell->Init(false);
        story->Init(false);
    }
    // Changes the settings alone. Called before Load, it decides what the freshly loaded objects
    // start with.
    void Switch(bool music, bool sound) {
        game->Settings()->MusicEnabled = music;
        game->Settings()->SoundEnabled = sound;
    }
    // A running total for the effect source, so tests take a value beforehand and compare the
    // difference.
    int Effects() const { return sounds->FXSource->oneShotCount(); }
    // Null until some music has been started on the freshly loaded source.
    platform::AudioClip* Music() const { return sounds->MusicSource->clip(); }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    VortaSoundManager* sounds = nullptr;
    StorySoundController* story = nullptr;
    StoryCell* cell = nullptr;
};

TEST_F(StorySoundControllerTest, InitFindsTheSoundManagerByNameAndAppliesTheSwitches) {
    Switch(false, false);
    Load();
    // The scene gives the story's controller no reference to the sound manager, so a match here
    // can come only from a lookup during loading or Init.
    EXPECT_EQ(story->vortaSoundManager.Get(), sounds);
    EXPECT_FLOAT_EQ(sounds->MusicSource->volume(), 0.f);
    EXPECT_FLOAT_EQ(sounds->FXSource->volume(), 0.f);
    EXPECT_TRUE(story->SoundCache.empty());
    EXPECT_TRUE(story->MusicCache.empty());
}

TEST_F(StorySoundControllerTest, EffectsAreCachedOncePerCategoryAndPlayEachTime) {
    Load();
    struct Case {
        const char* category;
        const char* key;
    };
    // A named category is its own cache key, while the empty one is filed under "default". Playing
    // the same clip plainly and localized gives two one-shots but a single cache entry.
    for (const Case& c : {Case{"Cell_A", "Cell_A"}, Case{"", "default"}}) {
        SCOPED_TRACE(c.key);
        const int before = Effects();
        story->PlaySound(kEffect, c.category);
        story->PlayLocalizedSound(kEffect, c.category);
        EXPECT_EQ(Effects(), before + 2);
        ASSERT_TRUE(story->SoundCache.count(c.key));
        const auto& clips = story->SoundCache.at(c.key);
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(clips.begin()->first, std::string("Story/Sound/") + kEffect);
    }
    // A clip that does not load plays nothing, yet its category is made.
    const int before = Effects();
    story->PlaySound("Missing", "Cell_B");
    EXPECT_EQ(Effects(), before);
    EXPECT_TRUE(story->SoundCache.at("Cell_B").empty());
    // An empty clip name is turned away before its category is made. That differs from the missing
    // clip above: Cell_B is there and empty, Cell_C is not there at all.
    EXPECT_FALSE(story->LoadSound("", "Cell_C"));
    EXPECT_FALSE(story->SoundCache.count("Cell_C"));
}

TEST_F(StorySoundControllerTest, MusicWithoutAClipLeavesTheCurrentMusicPlaying) {
    Load();
    story->PlayMusic(kMusic);
    ASSERT_TRUE(Music());
    EXPECT_EQ(Music()->name(), kMusic);
    EXPECT_TRUE(sounds->MusicSource->isPlaying());
    // Moves playback on by a second, so that a restart caused by the failing calls below would
    // show as a time near zero.
    world.StepSeconds(1.0);

    story->PlayMusic("Missing");
    story->PlayMusic("");
    EXPECT_EQ(Music()->name(), kMusic);
    EXPECT_TRUE(sounds->MusicSource->isPlaying());
    EXPECT_GT(sounds->MusicSource->time(), 0.9f);
    // Neither the missing clip nor the empty name leaves an entry, so the one clip that loaded is
    // the whole cache.
    EXPECT_EQ(story->MusicCache.size(), 1u);
}

TEST_F(StorySoundControllerTest, TheCellsPlayOnlyWhileMusicIsSwitchedOn) {
    struct Case {
        bool music;
        bool sound;
        bool plays;
    };
    // All four combinations of the two switches. The second and third show that the music switch
    // alone decides: effects play with sound off and stay silent with music off.
    for (const Case& c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, false},
                          Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.sound));
        Switch(c.music, c.sound);
        Load();
        const int before = Effects();
        // As the cell's animation calls them.
        cell->gameObject()->SendMessage("PlaySound", std::string(kEffect));
        cell->gameObject()->SendMessage("PlayLocalizedSound", std::string(kEffect));
        cell->gameObject()->SendMessage("PlayMusic", std::string(kMusic));
        // The plain and the localized effect are one one-shot each, which makes two. The music
        // goes to the other source and does not count here.
        EXPECT_EQ(Effects() - before, c.plays ? 2 : 0);
        // The cell's effects are filed under Cell_A. With music off the request stops before the
        // cache, so not even an empty category appears.
        EXPECT_EQ(story->SoundCache.count("Cell_A"), c.plays ? 1u : 0u);
        EXPECT_EQ(Music() != nullptr, c.plays);
        // Clears the scene so that the next round's lookups by name can meet only the newly loaded
        // objects.
        for (const char* name : {"SoundManager", "StoryScreen", "Cell_A"})
            platform::Object::DestroyImmediate(platform::GameObject::Find(name));
    }
    // A cell off the story screen plays nothing.
    Load();
    // Without this reference the cell has no way to a sound controller, and both calls must then
    // return quietly instead of failing.
    cell->StoryController = nullptr;
    const int before = Effects();
    cell->PlaySound(kEffect);
    cell->PlayMusic(kMusic);
    EXPECT_EQ(Effects(), before);
    EXPECT_FALSE(Music());
}

TEST_F(StorySoundControllerTest, UnloadingEmptiesTheCachesAndDropsTheClips) {
    Load();
    // Points effect loading at another folder that holds two loadable clips. Two clips under three
    // categories make three cache keys, the empty one again counting as "default".
    story->SoundFXBasePath = "Levels/Music/";
    for (const char* category : {"Cell_A", "Cell_B", ""})
        for (const char* clip : {"Forest_01", "Forest_02"}) story->LoadSound(clip, category);
    story->LoadMusic(kMusic);
    ASSERT_EQ(story->SoundCache.size(), 3u);
    // These handles turn false once their clip is gone, which lets the test see the clip itself
    // released and not just the cache entry erased.
    platform::Ref<platform::AudioClip> effect = story->SoundCache.at("Cell_B").begin()->second;
    platform::Ref<platform::AudioClip> music = story->MusicCache.begin()->second;

    story->UnloadCategorySounds("Cell_B");
    // Unloading a category that was never loaded changes nothing: three categories less Cell_B
    // leaves two.
    story->UnloadCategorySounds("Nowhere");
    EXPECT_EQ(story->SoundCache.size(), 2u);
    // The clip is gone even though the other two categories were loaded with the same clip names.
    EXPECT_FALSE(effect);
    // A category can be filled again after it was unloaded, so the call below has three categories
    // to empty.
    story->LoadSound("Forest_01", "Cell_B");
    story->UnloadAllSounds();
    EXPECT_TRUE(story->SoundCache.empty());
    // Unloading all sounds covers the effects and leaves the music loaded. It takes UnloadAll to
    // drop the music as well.
    EXPECT_TRUE(music);
    story->UnloadAll();
    EXPECT_TRUE(story->MusicCache.empty());
    EXPECT_FALSE(music);
}

}  // namespace
}  // namespace Vorta
