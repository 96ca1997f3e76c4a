/*
 * Drives the key, tap and timer behaviours through injected input in a stepped world and checks
 * what they leave behind: rewards, pop-ups, stories, material parameters, a canvas and a video
 * URL. The fixture creates the pop-up and score managers that the chest test reads back. The
 * debug-build switch is global state, so the fixture's tests set it themselves and its destructor
 * clears it. The last test needs no world: it walks the packaged scene files and looks for
 * components of the listed types.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/progression/ChestManager.h"
#include "game/progression/StoryManager.h"
#include "game/services/TestChests.h"
#include "game/services/TestCurveShader.h"
#include "game/services/TestLanguage.h"
#include "game/services/TestLevelComplete.h"
#include "game/services/TestStory.h"
#include "game/services/VideoTest.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/VideoPlayer.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/loop/Application.h"
#include "platform/render/Material.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// Counts the stories it is asked to show.
class CountingStoryManager : public StoryManager {
    PLATFORM_TYPE(CountingStoryManager, StoryManager)

  public:
    // Keeps the id instead of showing anything, and returns true so that the caller takes the
    // story as shown.
    bool ShowStory(const std::string& storyId) override {
        shown.push_back(storyId);
        return true;
    }
    std::vector<std::string> shown;
};

}  // namespace Vorta::testing

PLATFORM_REGISTER(Vorta::testing::CountingStoryManager, "Tests.CountingStoryManager") {}

namespace Vorta::testing {
namespace {

// Plain integers, so that they compare with the PopUpType that TopId returns and with its -1 for
// no pop-up.
constexpr int kReward = static_cast<int>(VortaPopUpType::Reward);
constexpr int kDailyReward = static_cast<int>(VortaPopUpType::RewardDailyChallenge);

// The two reward pop-ups as test windows; the debug-build switch as each test sets it.
class TestBehaviours : public ::testing::Test {
  protected:
    TestBehaviours() : world(std::filesystem::path(VORTA_TEST_DATA) / "services") {
        popUps = world.Create("PopUps")->AddComponent<VortaPopUpManager>();
        // The table is filled before Init, so that the manager knows both types and their windows
        // when it starts.
        popUps->PopUpsData = {{VortaPopUpType::Reward, "/TestReward", {}},
                              {VortaPopUpType::RewardDailyChallenge, "/TestDailyReward", {}}};
        popUps->Init(true);
        UINavigationManager::Instance()->Init();
        score = world.Create("Score")->AddComponent<VortaScoreManager>();
    }
    // The switch outlives the world. Left on, it would spoil the next test that starts by checking
    // that a key does nothing outside a debug build.
    ~TestBehaviours() override { platform::Debug::SetDebugBuild(false); }

    // Gives -1 when the manager has no pop-up, so that a missing one fails a comparison and not a
    // null dereference.
    int TopId() {
        PlexaRunnerEngine::UIManager* top = popUps->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // Down one frame, up the next, as a key tap.
    void Press(const std::string& key) {
        platform::Input::InjectKeyDown(key);
        // A frame runs while the key is down, so that behaviours which look once per frame get to
        // see it.
        world.StepFrames(1);
        platform::Input::InjectKeyUp(key);
        world.StepFrames(2);
    }

    // Comes first because the constructor creates the components below in it; the pointers do not
    // own them.
    platform::testing::TestWorld world;
    VortaPopUpManager* popUps = nullptr;
    VortaScoreManager* score = nullptr;
};

TEST_F(TestBehaviours, ChestKeysOpenOneCoinPackAndShowTheirRewardPopUp) {
    world.Create("Chests")->AddComponent<TestChests>();
    // The same key is tapped again after the switch is on, so the switch alone makes the
    // difference.
    Press("b");
    EXPECT_EQ(TopId(), -1) << "nothing outside a debug build";

    platform::Debug::SetDebugBuild(true);
    struct Case {
        const char* key;
        const char* chest;
        int popUp;
    };
    const Case cases[] = {{"b", "chest_dailyChallenge", kDailyReward},
                          {"c", "Chest_LVL1", kReward},
                          {"a", "Chest_LVL2", kReward}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Press(c.key);
        EXPECT_EQ(TopId(), c.popUp);
        const auto& rewards = ChestManager::Instance()->RewardList;
        ASSERT_TRUE(rewards);
        // The size is still 1 after the second and third taps: an opening replaces the reward list
        // and does not add to it.
        ASSERT_EQ(rewards->size(), 1u);
        EXPECT_EQ(rewards->front().ChestId, c.chest);
        ASSERT_EQ(rewards->front().Items.size(), 1u);
        EXPECT_EQ(rewards->front().Items[0]->Id, "coins_01");
        EXPECT_EQ(rewards->front().Items[0]->Amount, 1);
        // The score manager's list holds only the newest chest as well: after the third tap it is
        // "Chest_LVL2" alone.
        EXPECT_EQ(score->ChestsCollected, std::vector<std::string>{c.chest});
    }
}

TEST_F(TestBehaviours, TheLanguageAndStoryKeysActOnlyInTheEditor) {
    auto* stories = world.Create("Stories")->AddComponent<CountingStoryManager>();
    world.Create("Language")->AddComponent<TestLanguage>();
    world.Create("Story")->AddComponent<TestStory>()->StoryId = "UI_Cinematic_00";
    // Switched on first to show that a debug build is not enough for these two keys.
    platform::Debug::SetDebugBuild(true);
    Press("r");
    Press("s");
    EXPECT_EQ(TopId(), -1);
    EXPECT_TRUE(stories->shown.empty());

    platform::Application::SetEditor(true);
    Press("r");
    Press("s");
    EXPECT_EQ(TopId(), kReward);
    // Exactly one entry, so the tap made before the editor switch was dropped and not kept for
    // later.
    EXPECT_EQ(stories->shown, std::vector<std::string>{"UI_Cinematic_00"});
}

TEST_F(TestBehaviours, TheCurveKeySetsTheBendingParametersInADebugBuild) {
    platform::Material track;
    auto* curve = world.Create("Curve")->AddComponent<TestCurveShader>();
    // The list has an empty slot after the real material, which the behaviour has to get past
    // without failing.
    curve->MaterialList = {&track, nullptr};
    curve->XFactor = 0.002f;
    curve->YFactor = -0.001f;
    curve->Distance = 40.f;
    Press("m");
    // Checks that the property is absent, not what it is worth, so that even a write of zero would
    // be noticed.
    EXPECT_FALSE(track.HasProperty("_X_factor"));
    platform::Debug::SetDebugBuild(true);
    Press("m");
    EXPECT_FLOAT_EQ(track.GetFloat("_X_factor"), 0.002f);
    EXPECT_FLOAT_EQ(track.GetFloat("_Y_factor"), -0.001f);
    EXPECT_FLOAT_EQ(track.GetFloat("_VectorDist"), 40.f);
}

TEST_F(TestBehaviours, AQuickTripleTapOpensTheDebugCanvas) {
    struct Case {
        const char* name;
        bool debugBuild;
        int taps;
        bool shown;
    };
    const Case cases[] = {{"three taps", true, 3, true},
                          {"two taps", true, 2, false},
                          {"outside a debug build", false, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Debug::SetDebugBuild(c.debugBuild);
        // Each case gets its own canvas and shortcuts object, so a canvas opened in the first case
        // cannot count for the next.
        platform::GameObject* canvas = world.Create("DebugCanvas");
        canvas->SetActive(false);
        auto* shortcuts = world.Create("Shortcuts")->AddComponent<TestLevelComplete>();
        shortcuts->Canvas = canvas;
        for (int tap = 0; tap < c.taps; ++tap) {
            platform::Input::InjectTap({100.f, 100.f});
            // Three frames per tap keep the taps close enough together to count as one quick
            // series.
            world.StepFrames(3);
        }
        // The look comes half a second after the last tap, so a late opening after only two taps
        // would be noticed too.
        world.StepSeconds(0.5);
        EXPECT_EQ(canvas->activeSelf(), c.shown);
        // Quit has to leave the canvas hidden in all cases, including the two in which it was not
        // open.
        shortcuts->Quit();
        EXPECT_FALSE(canvas->activeSelf());
        platform::Object::Destroy(shortcuts->gameObject());
        // Gives the destroyed object a frame to go, so that it does not react to the next case's
        // taps.
        world.StepFrames(1);
    }
}

TEST_F(TestBehaviours, TheTestVideoIsAskedForFiveSecondsAfterTheStart) {
    for (const bool debugBuild : {false, true}) {
        SCOPED_TRACE(debugBuild);
        platform::Debug::SetDebugBuild(debugBuild);
        platform::GameObject* screen = world.Create("Video");
        auto* player = screen->AddComponent<platform::VideoPlayer>();
        screen->AddComponent<VideoTest>();
        // Looks 0.2 s before DELAY is up and, with the further 0.4 s, 0.2 s after it. That leaves
        // room for frame rounding and still ties the request to that moment. Outside a debug build
        // the URL stays empty at both looks.
        world.StepSeconds(VideoTest::DELAY - 0.2);
        EXPECT_EQ(player->url, "");
        world.StepSeconds(0.4);
        EXPECT_EQ(player->url, debugBuild ? VideoTest::VIDEO_FILE : "");
        EXPECT_FALSE(player->skipOnTouch);
    }
}

// Test behaviours are for developers' scenes: no packaged scene carries one.
TEST(TestBehaviourScenes, NoPackagedSceneCarriesATestBehaviour) {
    // These are matched in full against a component's "type", so a new test behaviour is covered
    // only once its name is added here.
    const std::set<std::string> testTypes = {
        "Vorta.TestEvents",        "Vorta.TestAchievement", "Vorta.TestAnalytics",
        "Vorta.TestChests",        "Vorta.TestCurveShader", "Vorta.TestLanguage",
        "Vorta.TestLevelComplete", "Vorta.TestStory",       "Vorta.VideoTest"};
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(VORTA_TEST_RESOURCES) / "Scenes")) {
        // The build list lies beside the scenes but is not one, so it is neither searched nor
        // counted.
        if (entry.path().filename() == "BuildList.json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++scenes;
        std::ifstream file(entry.path());
        // The last argument turns exceptions off: broken JSON gives a discarded value, which the
        // assertion then reports under the file's name.
        const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(scene.is_discarded());
        // The lambda returns a reference, so its empty fallback has to outlive the call; a
        // temporary array would dangle.
        const nlohmann::json none = nlohmann::json::array();
        const auto listed = [&none](const nlohmann::json& owner, const char* key) -> const auto& {
            const auto found = owner.find(key);
            return found != owner.end() && found->is_array() ? *found : none;
        };
        // A stack of pointers into `scene`, which must not change during the walk. Taking an
        // object off and putting its children on reaches any depth of nesting without recursion.
        std::vector<const nlohmann::json*> objects;
        for (const nlohmann::json& object : listed(scene, "objects")) objects.push_back(&object);
        while (!objects.empty()) {
            // The reference stays valid after the pop, which removes only the pointer.
            const nlohmann::json& object = *objects.back();
            objects.pop_back();
            for (const nlohmann::json& component : listed(object, "components"))
                EXPECT_FALSE(testTypes.contains(component.value("type", "")))
                    << component.value("type", "");
            for (const nlohmann::json& child : listed(object, "children"))
                objects.push_back(&child);
        }
    }
    // Without this an empty folder would pass, because the checks in the loop would not run at
    // all.
    EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace Vorta::testing
