/*
 * Checks the actions that run when particular levels start or finish. One test looks them up by
 * level id through SpecialActionsManager; the others call StartLevelAction or FinishLevelAction
 * directly and inspect the return value or what changed: the hero's ListenEvents flag, the HUD, a
 * placed boss or the wrist device. The fixture's tests share a small test-data world with a bare
 * hero, whereas the device test builds a new HeroTrack for each case, because an action can change
 * the team, the recharge time and the hero's form.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/TransformationManager.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/track/HudRecorder.h"
#include "game/track/SpecialActionsFinishLevel001.h"
#include "game/track/SpecialActionsFinishLevel002.h"
#include "game/track/SpecialActionsFinishLevel030.h"
#include "game/track/SpecialActionsFinishLevel060.h"
#include "game/track/SpecialActionsFinishLevel105.h"
#include "game/track/SpecialActionsFinishLevel120.h"
#include "game/track/SpecialActionsInitLevel001.h"
#include "game/track/SpecialActionsInitLevel002.h"
#include "game/track/SpecialActionsInitLevel010.h"
#include "game/track/SpecialActionsInitLevel015.h"
#include "game/track/SpecialActionsInitLevel060.h"
#include "game/track/SpecialActionsInitLevel075.h"
#include "game/track/SpecialActionsInitLevel105.h"
#include "game/track/SpecialActionsManager.h"
#include "game/ui/hud/UIHUDTransformContainerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

// Counts the calls to Init and does not pass them on, so a boss placed in a test runs none of the
// real controller's Init.
class BossRecorder : public VortaBossEnemyController {
    PLATFORM_TYPE(BossRecorder, VortaBossEnemyController)

  public:
    void Init() override { ++inits; }
    int inits = 0;
};

}  // namespace
}  // namespace Vorta::testing

// The namespaces are closed above and reopened below so that this registration stands at global
// scope. The qualified name still reaches the class inside the unnamed namespace.
PLATFORM_REGISTER(Vorta::testing::BossRecorder, "Tests.BossRecorder") {}

namespace Vorta::testing {
namespace {

// A gameplay scene over tests/data/track (boss template "Bosses/TestBoss") with a bare hero
// controller at (0, 0, 50).
class SpecialActionsTest : public ::testing::Test {
  protected:
    SpecialActionsTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "track") {
        platform::GameObject* heroObject = world.Create("Hero");
        heroObject->transform()->SetPosition({0.f, 0.f, 50.f});
        hero = heroObject->AddComponent<PlexaRunnerEngine::PlayerController>();
        // Starts switched on, so that a test can see an action switch it off.
        hero->Data.ListenEvents = true;
        manager = world.Create("Actions")->AddComponent<SpecialActionsManager>();
    }

    // Creates the action on an object of its own and gives it the level id by which the manager
    // finds it.
    template <class T>
    T* Action(const std::string& levelId) {
        auto* action = world.Create("Action")->AddComponent<T>();
        action->AffectedLevelId = levelId;
        return action;
    }

    // Declared before the two pointers below, which refer to components living in this world.
    platform::testing::TestWorld world;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    SpecialActionsManager* manager = nullptr;
};

TEST_F(SpecialActionsTest, TheLastActionListedForALevelIsTheOneUsed) {
    auto* first = Action<SpecialActionsInitLevel001>("LVL_0001");
    auto* later = Action<SpecialActionsInitLevel010>("LVL_0001");
    auto* other = Action<SpecialActionsInitLevel010>("LVL_0010");
    auto* finish = Action<SpecialActionsFinishLevel001>("LVL_0001");
    // The two actions for level 1 stand apart, with level 10's between them, so the expected
    // result is the last match and not merely a neighbour of the first.
    manager->SpecialInitActions = {first, other, later};
    manager->SpecialFinishActions = {finish};
    EXPECT_EQ(manager->GetSpecialInitActionByLevel("LVL_0001"), later);
    EXPECT_EQ(manager->GetSpecialInitActionByLevel("LVL_0010"), other);
    // Level ids are matched with their case: the lower-case spelling finds nothing.
    EXPECT_EQ(manager->GetSpecialInitActionByLevel("lvl_0001"), nullptr);
    EXPECT_EQ(manager->GetSpecialFinishActionByLevel("LVL_0001"), finish);
    // Level 10 has a start action but no finish action, and the one must not be returned for the
    // other.
    EXPECT_EQ(manager->GetSpecialFinishActionByLevel("LVL_0010"), nullptr);
}

TEST_F(SpecialActionsTest, TheFirstLevelsStartWithoutGesturesAndLevelOneWithoutTheDevice) {
    auto* hud = world.Create("HUD")->AddComponent<HudRecorder>();
    auto* level1 = Action<SpecialActionsInitLevel001>("LVL_0001");
    level1->Hud = hud;
    level1->StartLevelAction();
    EXPECT_FALSE(hero->Data.ListenEvents);
    // The whole record is compared, so a second call to the HUD would fail as well as a wrong
    // flag.
    EXPECT_EQ(hud->calls, (std::vector<std::vector<bool>>{{true, true, false}}));

    // Gestures are switched back on first; otherwise the last check would pass on what level 1's
    // action left behind.
    hero->RestoreListenEvent();
    Action<SpecialActionsInitLevel010>("LVL_0010")->StartLevelAction();
    EXPECT_FALSE(hero->Data.ListenEvents);
}

TEST_F(SpecialActionsTest, ABossIsPlacedAheadOfTheHeroByItsLevelsOffset) {
    struct Case {
        // The actions of levels 75 and 105 convert to this type, so one loop can drive all three.
        SpecialActionsInitLevel060* action;
        platform::Vector3 at;
    };
    // The hero stands at z 50 and the distance is set to 20, which gives z 70 for every boss. The
    // x and y values are the level's own offset from the hero, who is at 0 on both axes: level
    // 105, for example, shifts its boss by -4.5 and -3.
    const std::vector<Case> cases{
        {Action<SpecialActionsInitLevel060>("LVL_0060"), {-1.5f, -3.f, 70.f}},
        {Action<SpecialActionsInitLevel075>("LVL_0075"), {0.f, -3.f, 70.f}},
        {Action<SpecialActionsInitLevel105>("LVL_0105"), {-4.5f, -3.f, 70.f}}};
    for (const Case& c : cases) {
        c.action->BossPath = "Bosses/TestBoss";
        c.action->IntantiateDistance = 20.f;
        c.action->StartLevelAction();
        // Bosses from earlier rounds are still in the world, so the newest is taken from the end
        // of the list.
        BossRecorder* boss = platform::World::Current().FindObjectsOfType<BossRecorder>().back();
        EXPECT_EQ(boss->transform()->position(), c.at) << c.action->AffectedLevelId;
        EXPECT_EQ(boss->inits, 1);
    }
    // No template, no boss.
    auto* missing = Action<SpecialActionsInitLevel060>("LVL_0060");
    missing->BossPath = "Bosses/None";
    missing->StartLevelAction();
    // The count stays at the three bosses placed by the loop.
    EXPECT_EQ(platform::World::Current().FindObjectsOfType<BossRecorder>().size(), cases.size());
}

TEST_F(SpecialActionsTest, AFinishActionSaysWhetherItTookTheLevelsEndOver) {
    auto* level1 = Action<SpecialActionsFinishLevel001>("LVL_0001");
    // The same action answers false while it has no next level and true once NextLevelId is set.
    EXPECT_FALSE(level1->FinishLevelAction());
    level1->NextLevelId = "LVL_0002";
    EXPECT_TRUE(level1->FinishLevelAction());

    auto* level30 = Action<SpecialActionsFinishLevel030>("LVL_0030");
    // The test never sets CinematicId, so this checks the value the action brings with it.
    EXPECT_EQ(level30->CinematicId, "UI_Cinematic_02");
    EXPECT_FALSE(level30->FinishLevelAction());

    // A boss level always ends in the story or on the map; so do levels 2 and 120.
    auto* level105 = Action<SpecialActionsFinishLevel105>("LVL_0105");
    EXPECT_EQ(level105->CinematicId, "UI_Cinematic_06");
    EXPECT_TRUE(level105->FinishLevelAction());
    EXPECT_TRUE(Action<SpecialActionsFinishLevel002>("LVL_0002")->FinishLevelAction());
    EXPECT_TRUE(Action<SpecialActionsFinishLevel120>("LVL_0120")->FinishLevelAction());
}

// The start actions that work on the packaged hero's wrist device.
TEST(SpecialActionsOnTheDevice, EachStartActionLeavesTheDeviceAndTheGesturesAsItsLevelNeeds) {
    using Team = std::vector<std::string>;
    // Level 2's expected team differs from this one in the first and third slots, so a replaced
    // team cannot be mistaken for an untouched one.
    const Team before{"Buzzmire", "Quadrox", "Dashrex"};
    struct Case {
        const char* name;
        // Adds the case's action to the given object and sets its fields, but leaves starting it
        // to the loop.
        std::function<SpecialActions*(platform::GameObject*)> make;
        Team team;
        // The alien the hero runs as, or "" for his human form.
        std::string form;
        // Seconds of alien time beyond a full transformation.
        float extraTime;
        // A 7 means the action left alone the value set before it started; 10 and 20 are set by
        // the level's action.
        float rechargeTime;
        bool listening;
    };
    const Case cases[] = {
        {"level 2 starts as its alien",
         [](platform::GameObject* o) {
             auto* action = o->AddComponent<SpecialActionsInitLevel002>();
             action->AlienToTansform = "Aquaryx";
             action->AditionalTransformationTime = 5.f;
             return action;
         },
         {"Aquaryx", "Quadrox", "Crystallor"},
         "Aquaryx",
         5.f,
         7.f,
         false},
        {"level 2 without an alien keeps the team and the gestures",
         [](platform::GameObject* o) { return o->AddComponent<SpecialActionsInitLevel002>(); },
         before, "", 0.f, 7.f, true},
        {"level 10 waits for the tutorial with a ten second recharge",
         [](platform::GameObject* o) { return o->AddComponent<SpecialActionsInitLevel010>(); },
         before, "", 0.f, 10.f, false},
        {"level 15 recharges in its own time",
         [](platform::GameObject* o) { return o->AddComponent<SpecialActionsInitLevel015>(); },
         before, "", 0.f, 20.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroTrack track;
        PlexaRunnerEngine::CharacterManager::Instance()->CharactersData =
            PlexaRunnerEngine::CharacterListData().Deserialize(
                platform::Resources::LoadText("GameData/charactersdata").value_or(""));
        track.SpawnHero();
        TransformationManager* device = track.hero->TransformationManager.Get();
        ASSERT_TRUE(device);
        // Known values replace whatever the spawned hero came with, so that any later difference
        // is the action's doing.
        device->CharactersTeam = before;
        device->RechargeTime = 7.f;
        track.hero->RestoreListenEvent();
        std::vector<bool> optionsShown;
        // The event is static and outlives this round, while the callback holds a reference to a
        // local vector. It therefore has to be unsubscribed before the round ends.
        const int token = TransformationManager::OnOptionsChanged.Subscribe(
            [&](const TransformationManagerOptions& options, bool fromTutorial) {
                optionsShown = {options.ShowLeftOption, options.ShowCenterOption,
                                options.ShowRightOption, fromTutorial};
            });

        // The HUD's buttons, hidden with the device at the start.
        platform::GameObject* deviceWidget = track.world.Create("Device");
        auto* buttons = track.world.Create("Buttons", deviceWidget)
                            ->AddComponent<UIHUDTransformContainerController>();
        // Hidden only after the buttons are attached, so the level 2 action has to find them on an
        // inactive object.
        deviceWidget->SetActive(false);

        c.make(track.world.Create("Action"))->StartLevelAction();
        TransformationManager::OnOptionsChanged.Unsubscribe(token);
        // Only a level that replaces the team sets the buttons up again, for it.
        EXPECT_EQ(buttons->TransformationManager.Get(), c.form.empty() ? nullptr : device);
        EXPECT_EQ(buttons->IsInitialized(), !c.form.empty());

        EXPECT_EQ(device->CharactersTeam, c.team);
        EXPECT_EQ(device->IsTransfromed, !c.form.empty());
        if (!c.form.empty()) {
            ASSERT_TRUE(track.hero->CurrentCharacter);
            EXPECT_EQ(track.hero->CurrentCharacter->Id, c.form);
            // For level 2 this is a full transformation plus the 5 seconds given to the action.
            EXPECT_FLOAT_EQ(device->CurrentTransformationTime,
                            device->TransformationTime + c.extraTime);
            // Only the centre slot, chosen by the level rather than by a tutorial.
            EXPECT_EQ(optionsShown, (std::vector<bool>{false, true, false, false}));
        } else {
            // Without a transformation the options event must not have been raised at all.
            EXPECT_TRUE(optionsShown.empty());
        }
        EXPECT_FLOAT_EQ(device->RechargeTime, c.rechargeTime);
        EXPECT_EQ(track.hero->Data.ListenEvents, c.listening);
    }
}

}  // namespace
}  // namespace Vorta::testing
