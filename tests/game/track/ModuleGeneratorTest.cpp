/*
 * Exercises the module generator from a level's regions to the modules standing on the track.
 * Regions are expanded into a queue of entries, the first two modules are placed, and the level is
 * announced about two seconds after InitLevel. From then on, moving the hero past a mark recycles
 * the oldest module and appends the next one, joined at its anchors. Tests therefore follow one
 * order: file a level, call InitLevel, step the world, then move the hero and step again. Some
 * tests call the queue expansion directly, and others feed it broken modules or anchors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/track/ModuleObjectContainer.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "game/track/ResourcesCopy.h"
#include "game/track/TrackScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::Module;
using PlexaRunnerEngine::ModuleFilterData;
using Ids = std::vector<std::string>;

// The lengths matter to the expected positions: after a 60 long start module, this one spans 60 to
// 90 and its successor stands at 90.
constexpr const char* kA = "M_Forest_Generic_0101";       // 30 long
constexpr const char* kB = "M_Forest_Generic_0102";       // 45 long
constexpr const char* kBranch = "M_Forest_Generic_0122";  // two finish anchors

// With onlyOne each repetition is a single draw from ids; without it each repetition is a pass
// over the whole list. Two ids and three repetitions thus give three modules or six.
std::shared_ptr<ModuleFilterData> Region(Ids ids, int reps, bool onlyOne, bool random = false) {
    auto filter = std::make_shared<ModuleFilterData>();
    filter->FixedModulesList = std::move(ids);
    filter->Repetitions = reps;
    filter->OnlyOneFixedModule = onlyOne;
    filter->RandomFixedModules = random;
    return filter;
}

// A level of the test's own, filed in the catalogue under `id`.
std::shared_ptr<PlexaRunnerEngine::LevelData> AddLevel(
    const std::string& id, std::vector<std::shared_ptr<ModuleFilterData>> regions) {
    auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
    level->Id = id;
    // The level holds the same region objects the test passed in, so a test that keeps a pointer
    // can check afterwards whether the generator changed them.
    level->Setting->Regions = std::move(regions);
    VortaLevelManager::Instance()->LevelList()->Levels.Set(id, level);
    return level;
}

// The module ids the entries of a queue stand for, "*" for an entry drawn from several.
Ids Drawn(const PlexaRunnerEngine::ModuleGenerator::Filters& queue) {
    // An entry whose list is empty also shows as "*", since only a list of exactly one id is
    // printed by name.
    Ids ids;
    for (const auto& entry : queue)
        ids.push_back(entry->FixedModulesList.size() == 1 ? entry->FixedModulesList[0] : "*");
    return ids;
}

// The copy of the packaged resources in `folder`, with `anchors` as the `list` of kA's template.
std::filesystem::path WithAnchors(const ResourcesCopy& folder, const std::string& list,
                                  const char* anchors) {
    const auto file = folder.Path() / "Modules" / "Forest" / (std::string(kA) + ".json");
    // The input stream is a temporary and closes at the end of this statement, before the same
    // file is opened for writing below. The output stream closes the same way, so the text is on
    // disk when the folder is returned.
    nlohmann::json module = nlohmann::json::parse(std::ifstream(file));
    for (auto& component : module["components"])
        if (component["type"] == "Vorta.VortaModule")
            component["fields"][list] = nlohmann::json::parse(anchors);
    std::ofstream(file) << module.dump();
    return folder.Path();
}

class ModuleGeneratorTest : public ::testing::Test {
  protected:
    TrackScene scene;
    // Obtained from the scene, so the scene must stay declared above it.
    VortaModuleGenerator* generator = scene.Generator();
};

TEST_F(ModuleGeneratorTest, EachRegionKindExpandsIntoItsQueueEntries) {
    auto queue = [&](std::shared_ptr<ModuleFilterData> filter) {
        return generator->GenerateFilterList(filter);
    };
    // Only the first pass is queued; one entry stands for the passes still to come.
    auto passes = queue(Region({kA, kB}, 3, false));
    EXPECT_EQ(Drawn(passes), (Ids{kA, kB, "*"}));
    // Three passes in all, one of them written out as kA and kB, leave two for the closing entry.
    EXPECT_EQ(passes.back()->Repetitions, 2);
    // The size stays at three even for the largest count: two modules of the first pass and one
    // entry for the rest.
    EXPECT_EQ(queue(Region({kA, kB}, ModuleFilterData::kMaxRepetitions, false)).size(), 3u);
    // Zero means nothing for a region played in passes, but a region of single draws keeps one
    // entry with zero, which the endless levels below rely on. Passes without end are written as
    // -1.
    EXPECT_TRUE(queue(Region({kA, kB}, 0, false)).empty());
    auto endless = queue(Region({kA, kB}, -1, false));
    EXPECT_EQ(Drawn(endless), (Ids{kA, kB, "*"}));
    EXPECT_EQ(endless.back()->Repetitions, -1);
    auto forever = queue(Region({kA, kB}, 0, true));
    ASSERT_EQ(forever.size(), 1u);
    EXPECT_EQ(forever[0]->Repetitions, 0);
    auto thrice = queue(Region({kA, kB}, 3, true));
    ASSERT_EQ(thrice.size(), 2u);
    EXPECT_EQ(Drawn(thrice), (Ids{"*", "*"}));
    // The first draw gets an entry of its own and the second carries the remaining 3 - 1 = 2.
    EXPECT_EQ(thrice[0]->Repetitions, 1);
    EXPECT_EQ(thrice[1]->Repetitions, 2);
}

TEST(ModuleGeneratorRepetitions, ARepeatedRegionIsPlacedPassByPassThenTheLevelGoesOn) {
    struct Case {
        const char* what;
        std::shared_ptr<ModuleFilterData> region;
        Ids generic;  // "*" for any of A and B
    };
    const Case cases[] = {
        {"three passes in list order", Region({kA, kB}, 3, false), {kA, kB, kA, kB, kA, kB}},
        {"three passes at random", Region({kA, kB}, 3, false, true), Ids(6, "*")},
        {"three draws from the whole list", Region({kA, kB}, 3, true), Ids(3, "*")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackScene scene;
        VortaModuleGenerator* generator = scene.Generator();
        AddLevel("LVL_0910", {Region({"M_Forest_Start_0001"}, 1, true), c.region,
                              Region({"M_Forest_End_0001"}, 1, true)});
        generator->InitLevel("LVL_0910");
        scene.world.StepSeconds(2.1);
        const auto placed = scene.PlacedUntil("M_Forest_End_0001");
        // The two extra modules are the start and the end around the region, so a pass too many or
        // too few shows up here.
        ASSERT_EQ(placed.size(), c.generic.size() + 2);
        EXPECT_EQ(placed.front().id, "M_Forest_Start_0001");
        EXPECT_EQ(placed.back().id, "M_Forest_End_0001");
        for (size_t i = 0; i < c.generic.size(); ++i) {
            const std::string& id = placed[i + 1].id;
            // For "*" only membership is checked, so a random order may repeat a module without
            // failing the test.
            EXPECT_TRUE(c.generic[i] == "*" ? id == kA || id == kB : id == c.generic[i]) << id;
        }
    }
}

TEST_F(ModuleGeneratorTest, TheQueueReachesUpToTheFirstEndlessOrBranchingRegion) {
    auto branch = Region({}, 1, true);
    branch->ModuleSetting->ModuleLength = -1.f;
    branch->AlternativePaths = {Region({kA}, 1, true), Region({kB}, 1, true)};
    auto level = AddLevel("LVL_0900", {Region({kA}, 1, true), branch, Region({kB}, 1, true)});

    // InitLevel is not called here, so the region to start from is set by hand.
    generator->CurrentLevelRegion = 0;
    auto queue = generator->GenerateFilterList(level);
    // Expansion stops on the branch at index 1, leaving the kB region out: what follows depends on
    // the path still to be chosen. The queue holds kA and the branch.
    EXPECT_EQ(generator->CurrentLevelRegion, 1);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_FALSE(queue[1]->FixedModulesList.empty()) << "the matching modules, on the entry";
    EXPECT_TRUE(branch->FixedModulesList.empty()) << "the level's own region stays as authored";
}

TEST_F(ModuleGeneratorTest,
       ALevelStartsWithItsFirstModulesJoinedAndAnnouncesItselfAfterTwoSeconds) {
    generator->InitLevel("LVL_0001");
    // 1.9 seconds and then 0.2 more put the two checks on either side of the two second mark. The
    // other tests step 2.1 at once for the same reason.
    scene.world.StepSeconds(1.9);
    EXPECT_TRUE(scene.Announced().empty());
    EXPECT_FALSE(generator->FirstModulesGenerated);
    scene.world.StepSeconds(0.2);
    ASSERT_EQ(scene.Announced().size(), 1u);
    EXPECT_EQ(scene.Announced()[0]->Id, "LVL_0001");

    ASSERT_EQ(scene.ActiveIds().size(), 2u);
    EXPECT_EQ(scene.ActiveIds()[0], "M_Forest_Tutorial_0001");
    Module* start = (*generator->ActiveModules)[0].Get();
    Module* next = (*generator->ActiveModules)[1].Get();
    EXPECT_EQ(start->transform()->position(), platform::Vector3(0.f));
    // The start module is 60 long and ends on lane 0: the next one starts there.
    EXPECT_EQ(next->transform()->position(), platform::Vector3(0.f, 0.f, 60.f));
    EXPECT_EQ(start->gameObject()->name(), "Generated Module M_Forest_Tutorial_0001");
    EXPECT_EQ(start->transform()->parent()->gameObject()->name(), "LevelModules");
}

TEST_F(ModuleGeneratorTest, EveryModuleFillsItsContainersWithTheFiltersObjects) {
    generator->InitLevel("LVL_0001");
    scene.world.StepSeconds(2.1);
    Module* start = (*generator->ActiveModules)[0].Get();
    // Containers are addressed by number: 0 holds the floor and 2 the walls of this module.
    auto* floors = start->GetModuleObjectContainer(0);
    auto* walls = start->GetModuleObjectContainer(2);
    ASSERT_EQ(floors->transform()->childCount(), 1);
    EXPECT_EQ(walls->transform()->childCount(), 2);
    EXPECT_EQ(floors->gameObject()->name(), "MO_Floor Container");
    platform::Transform* floor = floors->transform()->GetChild(0);
    EXPECT_EQ(floor->gameObject()->name(), "MO_Forest_Floor");
    EXPECT_TRUE(floor->gameObject()->activeInHierarchy());
    EXPECT_EQ(floor->localScale().z, 60.f) << "the floor is stretched to the module";
    EXPECT_EQ(floor->position(), platform::Vector3(7.5f, 0.f, 0.f));
}

TEST_F(ModuleGeneratorTest, FirstModulesLeaveOutObjectsBelowTheCurrentPriorityLaterOnesDoNot) {
    // Generic 0103 holds two obstacles of priority High and one of priority Low.
    AddLevel("LVL_0904", {Region({"M_Forest_Generic_0103"}, 0, true)});
    scene.checker->CurrentPriority = PlexaRunnerEngine::PerformancePriority::Normal;
    generator->InitLevel("LVL_0904");
    scene.world.StepSeconds(2.1);
    auto obstacles = [&](size_t slot) {
        return (*generator->ActiveModules)[slot]
            ->GetModuleObjectContainer(4)
            ->transform()
            ->childCount();
    };
    // With the priority at Normal the two High obstacles pass and the Low one is dropped, in both
    // first modules.
    EXPECT_EQ(obstacles(0), 2);
    EXPECT_EQ(obstacles(1), 2);

    // Recycling the front module shifts the rest down, so slot 1 now holds a module appended
    // during the run.
    scene.MoveHeroTo(71.f);
    scene.world.StepFrames(20);
    ASSERT_EQ(scene.ActiveIds().size(), 2u);
    EXPECT_EQ(obstacles(1), 3) << "a module appended during the run places every filter";
}

TEST_F(ModuleGeneratorTest, PassedModulesAreRecycledOneNewPerRecycledOne) {
    generator->InitLevel("LVL_0001");
    scene.world.StepSeconds(2.1);
    // The first pass sets the next mark at the end of the start module plus the offset.
    scene.MoveHeroTo(1.f);
    scene.world.StepFrames(1);
    // The start module ends at 60 and the offset adds 10.
    EXPECT_EQ(generator->minZ, 70.f);
    // Standing exactly on the mark is not yet past it, so nothing is recycled until the hero is at
    // 70.5.
    scene.MoveHeroTo(70.f);
    scene.world.StepFrames(3);
    EXPECT_EQ(scene.ActiveIds()[0], "M_Forest_Tutorial_0001");
    scene.MoveHeroTo(70.5f);
    scene.world.StepFrames(3);
    const Ids after = scene.ActiveIds();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0], "M_Forest_Start_0001");
}

TEST_F(ModuleGeneratorTest, AnEndlessRunKeepsTwoModulesEachJoinedToTheLast) {
    AddLevel("LVL_0903", {Region({"M_Forest_Start_0001"}, 1, true), Region({kA, kB}, 0, true)});
    generator->InitLevel("LVL_0903");
    scene.world.StepSeconds(2.1);
    int recycled = 0;
    std::string oldest = scene.ActiveIds().front();
    for (int frame = 0; frame < 1200; ++frame) {
        scene.Run(25.f, 0.05);
        const Ids ids = scene.ActiveIds();
        ASSERT_LE(ids.size(), 2u);
        const auto& modules = *generator->ActiveModules;
        if (modules.size() == 2) {
            // The seam is checked only with two modules on the track, because for some frames the
            // old one may be gone while its successor hasn't been placed yet.
            ASSERT_FLOAT_EQ(modules[1]->GetMinZ(), modules[0]->GetMaxZ()) << "frame " << frame;
        }
        // A recycled module followed by one with the same id goes unnoticed here, so the count is
        // a lower bound.
        if (ids.front() != oldest) {
            ++recycled;
            oldest = ids.front();
        }
    }
    EXPECT_GT(recycled, 10);
    EXPECT_EQ(scene.ActiveIds().size(), 2u);
}

TEST_F(ModuleGeneratorTest, ABranchWaitsForItsPathAndJoinsOnThatFinishAnchor) {
    auto branch = Region({kBranch}, 1, true);
    branch->AlternativePaths = {Region({kA}, 1, true), Region({kB}, 1, true)};
    AddLevel("LVL_0901", {Region({"M_Forest_Start_0001"}, 1, true), branch,
                          Region({"M_Forest_End_0001"}, 1, true)});
    generator->InitLevel("LVL_0901");
    scene.world.StepSeconds(2.1);
    ASSERT_EQ(scene.ActiveIds(), (Ids{"M_Forest_Start_0001", kBranch}));
    // Passes recycle but place nothing while the branch waits.
    scene.MoveHeroTo(71.f);
    scene.world.StepFrames(3);
    // The start module is gone and the track is one short: nothing may be appended until a path is
    // named.
    EXPECT_EQ(scene.ActiveIds(), (Ids{kBranch}));

    // Paths count from zero, so with two of them 0 and 1 are valid and 2 is ignored without ending
    // the wait.
    generator->GenerateAlternativePath(2);
    scene.world.StepFrames(3);
    EXPECT_EQ(scene.ActiveIds(), (Ids{kBranch})) << "no such path";
    generator->GenerateAlternativePath(1);
    scene.world.StepFrames(3);
    EXPECT_EQ(scene.ActiveIds(), (Ids{kBranch, kB}));
    // The branch stands at 60 and its second finish anchor lies at 120, where the chosen kB
    // begins.
    EXPECT_EQ(generator->ActiveModules->back()->GetMinZ(), 120.f);
    // After the path the level goes on with its next region.
    scene.MoveHeroTo(131.f);
    scene.world.StepFrames(3);
    EXPECT_EQ(scene.ActiveIds(), (Ids{kB, "M_Forest_End_0001"}));
}

TEST_F(ModuleGeneratorTest, ARespawnModuleStandsOnTheModuleUnderTheHero) {
    generator->InitLevel("LVL_0001");
    scene.world.StepSeconds(2.1);
    generator->GenerateRespawnModule("Forest");
    scene.world.StepFrames(3);
    Module* first = generator->ActiveModules->front().Get();
    // The respawn piece is looked up as the last child, because it is attached to the module and
    // not listed among the active ones.
    platform::Transform* last = first->transform()->GetChild(first->transform()->childCount() - 1);
    EXPECT_EQ(last->gameObject()->name(), "Generated Respawn Module M_Forest_Respawn_0001");
    EXPECT_EQ(last->localPosition(), platform::Vector3(0.f));
    EXPECT_EQ(scene.ActiveIds().size(), 2u) << "a respawn module is no active module";

    // A module with no anchors set up, passed as the piece to be placed.
    Module bare;
    EXPECT_EQ(generator->GetPositionToInstantiatedRespawnModule(first, &bare),
              platform::Vector3(0.f))
        << "without the anchors it needs the piece stays at the origin";
}

TEST_F(ModuleGeneratorTest, ASecondLevelInTheSameSceneRequestsNoExtraModules) {
    generator->InitLevel("LVL_0001");
    scene.world.StepSeconds(2.1);
    // Moves the first level well along, so that its marks and modules would disturb the second one
    // if they were carried over.
    scene.Run(20.f, 10.0);
    generator->InitLevel("LVL_0002");
    // The hero is back on the new start, inside its first module.
    scene.MoveHeroTo(5.f);
    scene.world.StepSeconds(2.1);
    EXPECT_EQ(scene.Announced().size(), 2u);
    EXPECT_EQ(scene.ActiveIds().size(), 2u);
    EXPECT_EQ(scene.ActiveIds()[0], "M_Forest_Tutorial_0002");
}

TEST_F(ModuleGeneratorTest, ModulesOfALevelLeftWhileLoadingNeverJoinTheNextTrack) {
    AddLevel("LVL_0905", {Region({kA}, 0, true)});
    AddLevel("LVL_0906", {Region({kB}, 0, true)});
    generator->InitLevel("LVL_0905");
    // No frame is stepped between the two calls, so the modules of the first level are still on
    // their way when the second takes over. Using kA in one and kB in the other makes a stray
    // visible.
    generator->InitLevel("LVL_0906");
    scene.world.StepSeconds(2.1);
    EXPECT_EQ(scene.ActiveIds(), (Ids{kB, kB}));
}

TEST_F(ModuleGeneratorTest, AModuleThatFailsToLoadLeavesNoSlotBehind) {
    auto broken = std::make_shared<PlexaRunnerEngine::ModuleData>();
    broken->Id = "M_Broken";
    // The record is in the catalogue but nothing can be loaded from its path, so the failure comes
    // while loading and not while looking up the id.
    broken->PrefabPath = "Forest/Missing";
    PlexaRunnerEngine::ModulesManager::Instance()->ModuleList->Modules.Set(broken->Id, broken);
    AddLevel("LVL_0902", {Region({"M_Broken"}, 1, true), Region({kA, kB}, -1, false)});

    generator->InitLevel("LVL_0902");
    scene.world.StepSeconds(2.1);
    // Two modules were requested and one failed; the track holds kA alone, with no empty slot in
    // front of it.
    EXPECT_EQ(scene.ActiveIds(), (Ids{kA}));
    scene.MoveHeroTo(1.f);
    scene.world.StepFrames(5);
    EXPECT_EQ(scene.ActiveIds().size(), 2u) << "the first pass asks for the missing one";
    // The replacement has to join kA itself, not the place the failed module would have taken.
    EXPECT_EQ(generator->ActiveModules->back()->GetMinZ(),
              generator->ActiveModules->front()->GetMaxZ());
}

TEST(ModuleGeneratorBadInput, ABadModuleIsReportedOnceAndTheLevelIsBuiltWithoutIt) {
    struct Case {
        const char* what;
        std::string module;
        bool dropFloor;
    };
    const Case cases[] = {
        {"a region names a module that is not packaged", "M_Forest_Generic_0999", false},
        {"a module template has no floor", "M_Forest_Generic_0107", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackScene scene;
        // With the preload the level's queue is built twice, once for the preload.
        VortaModuleGenerator* generator = scene.Generator(true);
        // The floor is taken out of the shared template before InitLevel reads it.
        // DestroyImmediate matters here, since no frame is stepped in between.
        if (c.dropFloor) {
            auto record = PlexaRunnerEngine::ModulesManager::Instance()->GetModule(c.module);
            ASSERT_TRUE(record && record->Prefab());
            for (auto* filter :
                 record->Prefab()
                     ->gameObject()
                     ->GetComponentsInChildren<PlexaRunnerEngine::ModuleObjectFilter>(true))
                if (filter->gameObject()->name() == "Floor")
                    platform::Object::DestroyImmediate(filter->gameObject());
        }
        AddLevel("LVL_0907", {Region({"M_Forest_Start_0001"}, 1, true), Region({c.module}, 1, true),
                              Region({kA}, 1, true), Region({"M_Forest_End_0001"}, 1, true)});
        generator->InitLevel("LVL_0907");
        scene.world.StepSeconds(3.0);
        ASSERT_EQ(scene.Announced().size(), 1u);
        // The bad module's place is closed up: kA directly follows the start, and the end module
        // comes after it once the hero has passed the first mark.
        EXPECT_EQ(scene.ActiveIds(), (Ids{"M_Forest_Start_0001", kA}));
        scene.MoveHeroTo(71.f);
        scene.world.StepFrames(5);
        EXPECT_EQ(scene.ActiveIds(), (Ids{kA, "M_Forest_End_0001"}));
        // Exactly one message even though the queue is built twice, so a report per build would
        // fail here.
        EXPECT_EQ(scene.world.log().Count("[ModuleGenerator] Skipping"), 1);
        EXPECT_EQ(scene.world.log().Count(c.module), 1);
    }
}

TEST(ModuleGeneratorBadInput, BadAnchorsAreReportedAndLeftOutAndTheModulesStillJoin) {
    struct Case {
        const char* what;
        const char* list;
        const char* anchors;
        int reported;
        platform::Vector3 next;  // where the module after kA stands
    };
    const Case cases[] = {
        {"every start anchor is bad: kA joins as a module without start anchors",
         "StartAnchorPoints",
         "[1, null, [0]]",
         3,
         {0.f, 0.f, 90.f}},
        {"every finish anchor is bad: the next module has nothing to join, at the origin",
         "FinishAnchorPoints",
         "[1, null, [0]]",
         3,
         {0.f, 0.f, 0.f}},
        {"a bad finish anchor before a good one: the good one is the first",
         "FinishAnchorPoints",
         R"([null, {"AnchorPointLane": 1}])",
         1,
         {3.f, 0.f, 90.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each case keeps one case's edited template out of the next. It is declared
        // before the scene that reads from it, so it is also destroyed after it.
        ResourcesCopy resources;
        TrackScene scene(WithAnchors(resources, c.list, c.anchors));
        VortaModuleGenerator* generator = scene.Generator();
        AddLevel("LVL_0909", {Region({"M_Forest_Start_0001"}, 1, true), Region({kA}, 1, true),
                              Region({kB}, 1, true), Region({"M_Forest_End_0001"}, 1, true)});
        generator->InitLevel("LVL_0909");
        scene.world.StepSeconds(2.1);
        // None of 1, null and [0] is a JSON object, so that list gives three reports, while the
        // last case has a single null.
        EXPECT_EQ(scene.world.log().Count("not a record: left out"), c.reported);
        ASSERT_EQ(scene.ActiveIds(), (Ids{"M_Forest_Start_0001", kA}));
        // The start module is intact, so kA stands at its end, 60, in each case; only the module
        // after kA differs.
        EXPECT_EQ(generator->ActiveModules->back()->transform()->position(),
                  platform::Vector3(0.f, 0.f, 60.f));
        scene.MoveHeroTo(71.f);
        scene.world.StepFrames(5);
        ASSERT_EQ(scene.ActiveIds(), (Ids{kA, kB}));
        // kA covers 60 to 90, so a usable or absent-start join gives z 90. In the last case lane 1
        // also shifts the next module sideways to x 3.
        EXPECT_EQ(generator->ActiveModules->back()->transform()->position(), c.next);
    }
}

TEST(ModuleGeneratorRepetitions, ARegionOfTheMostRepetitionsStartsAtOnceAndQueuesOnePass) {
    TrackScene scene;
    VortaModuleGenerator* generator = scene.Generator(true);
    AddLevel("LVL_0908", {Region({"M_Forest_Start_0001"}, 1, true),
                          Region({kA, kB}, ModuleFilterData::kMaxRepetitions, false),
                          Region({"M_Forest_End_0001"}, 1, true)});
    generator->InitLevel("LVL_0908");
    scene.world.StepSeconds(3.0);
    ASSERT_EQ(scene.Announced().size(), 1u) << "the preload reads each region once";
    EXPECT_EQ(scene.ActiveIds(), (Ids{"M_Forest_Start_0001", kA}));
    // The start, the first pass, the passes to come, the end.
    EXPECT_EQ(Drawn(generator->LevelFilterList),
              (Ids{"M_Forest_Start_0001", kA, kB, "*", "M_Forest_End_0001"}));
    scene.Run(25.f, 20.0);
    EXPECT_EQ(scene.ActiveIds().size(), 2u);
    // The queue may grow as further passes are written out, but writing out the whole count at
    // once would go far beyond this bound.
    EXPECT_LT(generator->LevelFilterList.size(), 40u) << "the queue grows with what is placed";
}

TEST_F(ModuleGeneratorTest, AnEmptyLevelIdLeavesTheTrackAndAnUnknownOneStillAnnounces) {
    generator->InitLevel("LVL_0001");
    scene.world.StepSeconds(2.1);
    generator->InitLevel("");
    // An empty id changes nothing: the modules of the running level stay, and the count of two
    // announcements below shows that it was not announced either.
    EXPECT_EQ(scene.ActiveIds().size(), 2u);
    generator->InitLevel("LVL_9999");
    scene.world.StepSeconds(2.1);
    ASSERT_EQ(scene.Announced().size(), 2u);
    // An unknown id still clears the track and announces, with null in place of a level, so
    // listeners have to expect null.
    EXPECT_EQ(scene.Announced()[1], nullptr);
    EXPECT_TRUE(scene.ActiveIds().empty());
}

TEST_F(ModuleGeneratorTest, TheModuleUnderTheHeroIsFoundByItsExtent) {
    generator->InitLevel("LVL_0001");
    scene.world.StepSeconds(2.1);
    // 65 lies inside the second module, which begins at 60, but short of the mark at 70, so the
    // first one is still active and the answer can't simply be the front of the list.
    scene.MoveHeroTo(65.f);
    scene.world.StepFrames(1);
    ASSERT_NE(generator->GetCurrentActiveModule(), nullptr);
    EXPECT_EQ(generator->GetCurrentActiveModule()->GetMinZ(), 60.f);
}

}  // namespace
}  // namespace Vorta::testing
