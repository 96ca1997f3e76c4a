/*
 * Exercises a cache that keeps one inactive copy per id and trims itself on a timer. The fixture
 * writes a template into a temporary folder, starts a world on it and builds caches with chosen
 * limits. The tests fill a cache, step the world's time past or just short of a clean-up, then
 * look at the number of entries and at which ids are still held.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

constexpr const char* kRock = "ModuleObjects/Rock";
constexpr const char* kRockTemplate = R"({"name": "Rock", "components": [
    {"type": "PlexaRunnerEngine.ModuleObject"}, {"type": "BoxCollider"}]})";

// Resources of the test's own: one track-object template.
const std::filesystem::path& WithRock(const platform::TempDataFolder& folder) {
    std::filesystem::create_directories(folder.Path() / "ModuleObjects");
    // The temporary stream closes at the end of the statement, so the template is fully written
    // when the path is returned.
    std::ofstream(folder.Path() / "ModuleObjects" / "Rock.json") << kRockTemplate;
    return folder.Path();
}

class InstanceCacheTest : public ::testing::Test {
  protected:
    // The holder is inactive while the component is added and its limits are set, and is activated
    // last, so activation finds the four values in place. maxAge and every are in seconds.
    RunnerInstantiateManager* MakeCache(bool autoClean, int maxSize, float maxAge, float every) {
        platform::GameObject* holder = world.Create("Cache");
        holder->SetActive(false);
        auto* cache = holder->AddComponent<RunnerInstantiateManager>();
        cache->AutoClean = autoClean;
        cache->MaxCacheSize = maxSize;
        cache->MaxTimeInCache = maxAge;
        cache->AutoCleanTime = every;
        holder->SetActive(true);
        return cache;
    }
    // The ids share one template, so entries differ by id alone. A failed ASSERT leaves just this
    // helper, not the calling test.
    void Fill(RunnerInstantiateManager* cache, std::initializer_list<const char*> ids) {
        for (const char* id : ids) ASSERT_TRUE(cache->GetObject(id, kRock));
    }
    // Tells whether an id is cached by asking for it with a path that has no template. A cached id
    // returns its copy and leaves the count as it was; an unknown one fails to load, returns null
    // and adds nothing, so probing does not disturb the cache.
    bool Holds(RunnerInstantiateManager* cache, const std::string& id) {
        const size_t before = cache->CachedCount();
        ModuleObject* copy = cache->GetObject(id, "ModuleObjects/none");
        return copy && cache->CachedCount() == before;
    }

    // Must be declared before the world, whose initialiser writes the template into this folder.
    platform::TempDataFolder resources;
    platform::testing::TestWorld world{WithRock(resources)};
};

TEST_F(InstanceCacheTest, RepeatedRequestsShareOneInactiveCopyUnderTheContainer) {
    auto* cache = MakeCache(false, 0, 0.f, 0.f);
    ModuleObject* first = cache->GetObject("rock", kRock);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->GetObject("rock", kRock), first);
    EXPECT_EQ(first->gameObject()->name(), "Rock_Cached");
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "_CacheContainer");
    EXPECT_EQ(cache->CachedCount(), 1u);
}

TEST_F(InstanceCacheTest, ATemplateThatDoesNotLoadIsReportedAndNotCached) {
    auto* cache = MakeCache(false, 0, 0.f, 0.f);
    EXPECT_EQ(cache->GetObject("ghost", "ModuleObjects/Nothing"), nullptr);
    EXPECT_EQ(world.log().Count("[InstantiateManager] Instantiating a null object: ghost"), 1);
    EXPECT_EQ(cache->CachedCount(), 0u);
}

TEST_F(InstanceCacheTest, OverSizeTheCleanUpRemovesTheOldEntriesElseTheFirstAdded) {
    // At the clean-up after 10 s no entry is near the age limit of 60 s, so age decides nothing.
    // Five entries against a size of 3 means two must go, and those are the first added, a and b.
    auto* cache = MakeCache(true, 3, 60.f, 10.f);
    Fill(cache, {"a", "b", "c", "d", "e"});
    world.StepSeconds(10.5);
    EXPECT_EQ(cache->CachedCount(), 3u);
    EXPECT_FALSE(Holds(cache, "a"));
    EXPECT_FALSE(Holds(cache, "b"));
    EXPECT_TRUE(Holds(cache, "c"));
}

TEST_F(InstanceCacheTest, TheEntriesPastTheirAgeGoFirst) {
    // At the clean-up after 70 s the old entries are about 70 s old and the new ones about 5 s.
    // Five entries exceed the size by two, which is met by the two that are past 60 s.
    auto* cache = MakeCache(true, 3, 60.f, 70.f);
    Fill(cache, {"old1", "old2"});
    world.StepSeconds(65.0);
    Fill(cache, {"new1", "new2", "new3"});
    world.StepSeconds(6.0);
    EXPECT_EQ(cache->CachedCount(), 3u);
    EXPECT_FALSE(Holds(cache, "old1"));
    EXPECT_TRUE(Holds(cache, "new1"));
}

TEST_F(InstanceCacheTest, WithinItsSizeNothingGoesHoweverOld) {
    // Several 5 s periods pass and the entries far exceed the age of 1 s, but four entries within
    // a size of 10 are left alone.
    auto* cache = MakeCache(true, 10, 1.f, 5.f);
    Fill(cache, {"a", "b", "c", "d"});
    world.StepSeconds(30.0);
    EXPECT_EQ(cache->CachedCount(), 4u);
}

// Each start restarts the clean-up's clock: a routine left from an earlier start would clean
// before the latest start's period is up.
TEST_F(InstanceCacheTest, ARepeatedStartKeepsOneCleanUpRoutine) {
    // Starts happen at 0, 5 and 8 s, so their first clean-ups would fall at 10, 15 and 18 s. At 16
    // s the three entries are still there, which shows that the two earlier routines are gone; at
    // 19 s the last one has trimmed them to c.
    auto* cache = MakeCache(true, 1, 1000.f, 10.f);
    world.StepSeconds(5.0);
    cache->Init();
    world.StepSeconds(3.0);
    cache->Init();
    Fill(cache, {"a", "b", "c"});
    world.StepSeconds(8.0);
    EXPECT_EQ(cache->CachedCount(), 3u);
    world.StepSeconds(3.0);
    EXPECT_EQ(cache->CachedCount(), 1u);
    EXPECT_TRUE(Holds(cache, "c"));
}

TEST_F(InstanceCacheTest, ANewStartAndClearingDropTheCopies) {
    // The 5 s period is not reached, as the test steps single frames, so the entries go through
    // Init and ClearCache and not through the timer.
    auto* cache = MakeCache(true, 0, 0.f, 5.f);
    Fill(cache, {"a", "b"});
    platform::Transform* container = cache->parent->transform();
    cache->Init();
    // A frame passes before the children are counted, to allow for destruction that takes effect
    // at the end of a frame.
    world.StepFrames(1);
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_EQ(cache->CachedCount(), 0u);

    Fill(cache, {"c"});
    cache->ClearCache();
    world.StepFrames(1);
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_EQ(cache->CachedCount(), 0u);
}

}  // namespace
}  // namespace PlexaRunnerEngine
