/*
 * Checks, in a simulated world, that objective widgets show the right target, count, icon and
 * completion mark for a level's win conditions. Most tests put a level in the catalogue, make it
 * current (loading its trackers where the test needs them), then let a list's Init build one
 * widget per usable condition. Progress enters by raising the static metre, coin and boss events,
 * and results are read back from captions, icons and button states. That order matters, because
 * Init works from the level and trackers in place when it runs. The last two tests do without the
 * fixture: one plays a packaged level, the other inspects the widget templates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/flow/FlowTestModes.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MissionManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/track/BossHurtButtonTrigger.h"
#include "game/track/VortaWinConditionData.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/hud/UIHUDBossWinConditionController.h"
#include "game/ui/hud/UIHUDCoinsWinConditionController.h"
#include "game/ui/hud/UIHUDEnemiesByTypeWinConditionController.h"
#include "game/ui/hud/UIHUDEnemiesWinConditionController.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDMetersWinConditionController.h"
#include "game/ui/hud/UIHUDWinConditionsController.h"
#include "game/ui/hud/UIWinConditionLiveController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::WinConditionData;
using T = VortaWinConditionType;

// The record is built as the game's derived type, which has the enemy list, but handed out as the
// engine's base type that levels store. Tests keep the returned pointer and later compare it with
// the one a widget holds, so identity matters as well as content.
std::shared_ptr<WinConditionData> Condition(T type, int quantity, std::vector<int> enemies = {}) {
    auto condition = std::make_shared<VortaWinConditionData>();
    condition->Type = static_cast<int>(type);
    condition->Quantity = quantity;
    condition->ValidEnemyTypes = std::move(enemies);
    return condition;
}

// A run's scene as the objectives see it: the game manager, a gameplay mode holding the level,
// the mission manager with the packaged trackers, six maps (map i holds the levels of chapter i)
// and the English texts. Levels are the test's own.
class WinConditions : public ::testing::Test {
  protected:
    // The steps build on one another: the factory needs its tracker rows before the mission
    // manager gets it, and the manager needs the factory before its Init.
    WinConditions() {
        game = VortaGameManager::Instance();
        world.Create("Run")->AddComponent<testing::RunDouble>();
        platform::GameObject* holder = world.Create("MissionManager");
        auto* factory = holder->AddComponent<MissionControllerFactory>();
        // The four boss kinds share one tracker template but each has its own row, so a tracker
        // can be found by exact kind.
        const std::pair<T, const char*> trackers[] = {
            {T::Meters, "Missions/MetersMission"},
            {T::Coins, "Missions/CoinsMission"},
            {T::KillEnemies, "Missions/KillEnemiesMission"},
            {T::KillEnemiesByType, "Missions/KillEnemiesByTypeMission"},
            {T::BossHit, "Missions/BossHitMission"},
            {T::WarloxHit, "Missions/BossHitMission"},
            {T::FeralisHit, "Missions/BossHitMission"},
            {T::JestrikHit, "Missions/BossHitMission"},
        };
        for (const auto& [type, path] : trackers)
            factory->MissionControllersData.push_back(
                {type, platform::Resources::LoadTemplate(path)->GetComponent<MissionController>()});
        // The manager sits on the same object as its factory. This first Init is unforced; Play
        // forces another one for each run.
        missions = holder->AddComponent<MissionManager>();
        missions->MissionControllerFactory = factory;
        missions->Init(false);
        auto* maps = world.Create("Maps")->AddComponent<MapManager>();
        // Chapter numbers double as indexes into the map list. The second value steps by 30, so
        // the maps get 1, 31, 61, 91, 121 and 151, and the final flag is true for the last map
        // alone.
        for (int chapter = 0; chapter < 6; ++chapter)
            maps->MapList.push_back(MapData{std::to_string(chapter), chapter * 30 + 1,
                                            "Map_" + std::to_string(chapter), SpriteAtlas::Map,
                                            chapter == 5});
        maps->Init(true);
        languages = VortaLanguageManager::Instance();
        languages->Init(true);
        // English is applied explicitly because the tests compare captions with literal English
        // sentences.
        languages->ApplyNewLanguage(Language::En, true);
    }

    // A level of the given chapter with these conditions, in the catalogue.
    void Level(const std::string& id, std::vector<std::shared_ptr<WinConditionData>> conditions,
               int chapter = 0) {
        // A new record is made on each call, so a test can call this again with the same id to
        // replace the level's conditions, as the rebuild test does.
        auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
        level->Id = id;
        level->Chapter = chapter;
        level->Setting->WinConditions = std::move(conditions);
        levels->Levels.Set(id, level);
        // The same shared catalogue is handed over after each change, so levels added earlier in a
        // test stay available.
        game->LevelManager()->SetLevelList(levels);
    }
    // The run of that level with its trackers.
    void Play(const std::string& id) {
        // The current level is set before the trackers load, and the old trackers are cleared
        // first. Tests that call this in a loop depend on the clearing: without it, counts from
        // one case could leak into the next.
        game->SetCurrentLevel(id);
        missions->ClearMissionControllers();
        missions->Init(true);
        missions->LoadMissions(id);
    }
    // A list like the windows around a run have, rows of the packaged templates of one kind
    // ("Run" widgets follow the trackers, "Target" ones show the targets) for every kind.
    UIHUDWinConditionsController* List(const std::string& kind) {
        // LevelId is left as it is and Init is not called, so a test can still set the level,
        // flags, rows or container before the widgets are made. Nothing here removes lists made
        // earlier in the same test; each case reads only the list it has just created.
        platform::GameObject* object = world.Create("List");
        object->AddComponent<platform::RectTransform>();
        auto* list = object->AddComponent<UIHUDWinConditionsController>();
        list->WinConditionContainer =
            world.Create("Container", object)->AddComponent<platform::RectTransform>();
        // As with the trackers, the four boss kinds share a template while keeping separate rows.
        // Kinds such as Time and Score have no row here, which the row test makes use of.
        const std::pair<T, const char*> rows[] = {
            {T::Meters, "Meters"},       {T::Coins, "Coins"},
            {T::KillEnemies, "Enemies"}, {T::KillEnemiesByType, "EnemiesByType"},
            {T::BossHit, "Boss"},        {T::WarloxHit, "Boss"},
            {T::FeralisHit, "Boss"},     {T::JestrikHit, "Boss"},
        };
        for (const auto& [type, name] : rows)
            list->WinConditionsPrefabs.push_back(
                {type, Widget("UI/HUD/WinConditions/UI_WinCondition" + kind + "_" + name)});
        return list;
    }
    static UIWinConditionController* Widget(const std::string& path) {
        // A missing template gives a null row instead of a crash. Since a null row makes no
        // widget, the mistake then surfaces as a wrong widget count in the test that uses it.
        platform::GameObject* prefab = platform::Resources::LoadTemplate(path);
        return prefab ? prefab->GetComponent<UIWinConditionController>() : nullptr;
    }
    static std::string Caption(const UIWinConditionController* widget) {
        return widget->WinConditionText->text();
    }
    static std::string Icon(const UIWinConditionController* widget) {
        // The placeholder turns a missing icon into a readable text mismatch instead of a null
        // dereference.
        const platform::Sprite* sprite = widget->WinConditionImage->overrideSprite();
        return sprite ? sprite->name() : "(none)";
    }
    // Shown accomplished: the mark up, the caption gone.
    static bool Accomplished(const UIWinConditionController* widget) {
        // Both halves are needed: a widget that raised its mark but still drew the number, or hid
        // the number without the mark, does not count as accomplished.
        return widget->AccomplishedContainer->gameObject()->activeSelf() &&
               !widget->WinConditionText->enabled();
    }
    static void Metres(float metres) {
        // The event is static, so raising it reaches its subscribers without a player or a track
        // in the scene. The value is the total so far, not a step: 120.4 followed by 499.6 means
        // 499.6 metres run.
        PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(metres);
    }
    static void Coins(float coins) { PlexaRunnerEngine::ScoreManager::OnCoinsUpdated.Raise(coins); }

    // The world is the first member, so it exists before the constructor body creates objects in
    // it and, as C++ destroys members in reverse order, it is destroyed after the level catalogue.
    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    MissionManager* missions = nullptr;
    VortaLanguageManager* languages = nullptr;
    std::shared_ptr<PlexaRunnerEngine::LevelListData> levels =
        std::make_shared<PlexaRunnerEngine::LevelListData>();
};

// The packaged HUD's list makes one following widget per condition of the run's level, of the
// kind's class, in record order, placed in its container; each counts down from its target.
TEST_F(WinConditions, TheHudsListMakesAWidgetPerConditionOfTheRunsLevel) {
    // The vectors run in parallel: entry i of the types, captions and icons describes the widget
    // expected for condition i.
    struct Case {
        std::string level;
        std::vector<std::shared_ptr<WinConditionData>> conditions;
        std::vector<int> types;
        std::vector<std::string> captions;
        std::vector<std::string> icons;
    };
    const std::vector<Case> cases = {
        {"LVL_0001",
         {Condition(T::Meters, 350), Condition(T::Coins, 20)},
         {1, 3},
         {"350", "20"},
         {"meters", "coins"}},
        {"LVL_0030", {Condition(T::BossHit, 3)}, {12}, {"3"}, {"boss"}},
        {"LVL_0060", {Condition(T::WarloxHit, 3)}, {13}, {"3"}, {"boss"}},
        {"LVL_0075", {Condition(T::FeralisHit, 3)}, {14}, {"3"}, {"boss"}},
        {"LVL_0090", {Condition(T::BossHit, 3)}, {12}, {"3"}, {"boss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level, c.conditions);
        Play(c.level);
        // The HUD is created after Play, when the trackers already exist, because its widgets must
        // attach to them.
        UIHUDGameplay* hud = HUDInstancer::InstantiateHUD();
        ASSERT_TRUE(hud && hud->WinConditionsController);
        UIHUDWinConditionsController* list = hud->WinConditionsController.Get();
        // An unforced Init is enough for a new HUD, and it would leave a list that is already
        // built as it is.
        list->Init(false);
        EXPECT_EQ(list->LevelId, c.level);
        const auto& widgets = list->GetWinConditions();
        // This has to be an assertion that stops the test, since the loop below indexes the
        // expected vectors by widget position.
        ASSERT_EQ(widgets.size(), c.types.size());
        for (size_t i = 0; i < widgets.size(); ++i) {
            SCOPED_TRACE(i);
            UIWinConditionController* widget = widgets[i].Get();
            ASSERT_TRUE(widget);
            EXPECT_EQ(widget->GetWinConditionType(), c.types[i]);
            // This compares pointers, so the widget must hold the level's own record and not an
            // equal copy.
            EXPECT_EQ(widget->WinConditionData, c.conditions[i]);
            EXPECT_TRUE(widget->MissionController) << "a HUD widget follows its tracker";
            EXPECT_FALSE(widget->UseWinConditionData);
            // The three flags together give a bare count of what is left. With nothing run yet
            // that equals the target, hence "350" and not "0" or "350/350".
            EXPECT_TRUE(widget->IsDecremental && widget->IsCounter && !widget->ShowTotalCount);
            EXPECT_EQ(widget->transform()->parent(), list->WinConditionContainer.Get());
            EXPECT_TRUE(widget->gameObject()->activeInHierarchy());
            EXPECT_EQ(Caption(widget), c.captions[i]);
            EXPECT_EQ(Icon(widget), c.icons[i]);
            EXPECT_FALSE(widget->CheckWinCondition());
        }
        // Destroying the HUD at once, instead of at the end of a frame, keeps it from still being
        // in the world when the next case creates its own.
        platform::Object::DestroyImmediate(hud->gameObject());
    }
}

// The distance and the coins follow the run: each caption counts what is left, a tracker's
// completion turns its widget accomplished for good, and one tracker's reports leave the other
// widget alone.
TEST_F(WinConditions, FollowingWidgetsCountDownAndStayAccomplishedOnceTheirTrackerCompletes) {
    Level("LVL_0001", {Condition(T::Meters, 500), Condition(T::Coins, 20)});
    Play("LVL_0001");
    UIHUDWinConditionsController* list = List("Run");
    list->Init(true);
    ASSERT_EQ(list->GetWinConditions().size(), 2u);
    UIWinConditionController* metres = list->GetWinConditions()[0].Get();
    UIWinConditionController* coins = list->GetWinConditions()[1].Get();

    // Counts are rounded to whole metres: 120.4 becomes 120, and 500 - 120 leaves 380.
    Metres(120.4f);
    EXPECT_EQ(Caption(metres), "380");
    EXPECT_EQ(Caption(coins), "20");
    Coins(12.f);
    EXPECT_EQ(Caption(coins), "8");
    // Rounding also decides completion. 499.6 counts as 500, so nothing is left and the tracker
    // completes; cutting off the fraction would have left 1.
    Metres(499.6f);
    EXPECT_EQ(Caption(metres), "0");
    EXPECT_TRUE(Accomplished(metres));
    EXPECT_FALSE(metres->IsActive);
    EXPECT_TRUE(metres->CheckWinCondition());
    EXPECT_FALSE(coins->CheckWinCondition());

    Coins(20.f);
    EXPECT_TRUE(Accomplished(coins));
    // Both reports go beyond their targets, 31 of 20 coins and 650 of 500 metres. An update that
    // still got through could change the captions or undo the accomplished state.
    Coins(31.f);
    Metres(650.f);
    EXPECT_EQ(Caption(coins), "0") << "an accomplished widget takes no more updates";
    EXPECT_TRUE(Accomplished(coins));
    EXPECT_TRUE(coins->CheckWinCondition());
}

// A caption is the count, the count left, either over the target, or the kind's text with its
// target, as the list's flags and the widget's caption key say.
TEST_F(WinConditions, CaptionsFollowTheListsFlags) {
    // The first flag chooses a number over the kind's text, the second counts down instead of up,
    // and the third appends the target. The key matters only when the first flag is off.
    struct Case {
        std::string name;
        bool counter;
        bool decremental;
        bool totals;
        float coins;
        std::string key;
        std::string expected;
    };
    // The target is 10 in each case. With 7 coins the count left is 10 - 7 = 3; with 14 it would
    // be -4 and is held at 0. Texts take the target and not the count, so they say 10 although 7
    // are collected. A key with no translation serves as its own format string, and one that
    // cannot be formatted is shown unchanged.
    const std::vector<Case> cases = {
        {"count", true, false, false, 7.f, "", "7"},
        {"count left", true, true, false, 7.f, "", "3"},
        {"count over the target", true, false, true, 7.f, "", "7/10"},
        {"count left over the target", true, true, true, 7.f, "", "3/10"},
        {"past the target nothing is left", true, true, false, 14.f, "", "0"},
        {"a counter ignores the caption key", true, false, false, 7.f, "LEVEL_INFO_GOAL_0017", "7"},
        {"without a key the count stays", false, true, false, 7.f, "", "3"},
        {"the key's text with the target", false, true, false, 7.f, "LEVEL_INFO_GOAL_0017",
         "Defeat 10 flying clowns"},
        {"an unknown key with a broken format shows as it is", false, true, false, 7.f,
         "Defeat {0 clowns", "Defeat {0 clowns"},
        {"an unknown key formats itself", false, true, false, 7.f, "{0} to go", "10 to go"},
    };
    Level("LVL_0002", {Condition(T::Coins, 10)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Playing the level again gives each case new trackers, so coins reported by the previous
        // case do not carry over.
        Play("LVL_0002");
        UIHUDWinConditionsController* list = List("Run");
        // The flags are set before Init, because the widgets get their counting mode from the list
        // when they are made.
        list->UseCounterWinConditions = c.counter;
        list->DecrementalCounters = c.decremental;
        list->ShowTotalCounts = c.totals;
        list->Init(true);
        ASSERT_EQ(list->GetWinConditions().size(), 1u);
        UIWinConditionController* widget = list->GetWinConditions()[0].Get();
        // The key belongs to the widget, which exists only after Init. The coin report that
        // follows makes the widget write its caption again, now with this key.
        widget->NotCounterTextKey = c.key;
        Coins(c.coins);
        EXPECT_EQ(Caption(widget), c.expected);
    }
}

// Before a run widgets of either kind, and in record mode even during one, show their targets
// and never answer that their condition was met.
TEST_F(WinConditions, TargetDisplaysShowTheTargetAndNeverComplete) {
    Level("LVL_0004", {Condition(T::Meters, 1000), Condition(T::Coins, 45)});
    std::vector<UIHUDWinConditionsController*> lists;
    // No run has started yet, so even the "Run" templates, which normally follow a tracker, find
    // none and fall back to the target in the record.
    for (const char* kind : {"Target", "Run"}) {
        SCOPED_TRACE(kind);
        UIHUDWinConditionsController* before = List(kind);
        // The level is named directly because this test has not made any level current at this
        // point.
        before->LevelId = "LVL_0004";
        before->Init(true);
        ASSERT_EQ(before->GetWinConditions().size(), 2u);
        for (const auto& widget : before->GetWinConditions())
            EXPECT_FALSE(widget->MissionController);
        EXPECT_EQ(Caption(before->GetWinConditions()[0].Get()), "1000");
        EXPECT_EQ(Caption(before->GetWinConditions()[1].Get()), "45");
        lists.push_back(before);
    }

    // The run starts only after the first two lists are built, so their widgets stay without
    // trackers while the third list is made with trackers available.
    Play("LVL_0004");
    UIHUDWinConditionsController* during = List("Target");
    during->Init(true);
    ASSERT_EQ(during->GetWinConditions().size(), 2u);
    // Both reports exceed the targets, 1200 over 1000 metres and 50 over 45 coins, so the trackers
    // have every reason to complete while the widgets must not react.
    Metres(1200.f);
    Coins(50.f);
    lists.push_back(during);
    // The earlier lists are checked again here, since the events were raised after they had been
    // made and could have reached them too.
    for (auto* list : lists)
        for (const auto& widget : list->GetWinConditions()) {
            SCOPED_TRACE(widget->GetWinConditionType());
            EXPECT_FALSE(widget->CheckWinCondition());
            EXPECT_FALSE(Accomplished(widget.Get()));
        }
    EXPECT_EQ(Caption(during->GetWinConditions()[0].Get()), "1000");
    EXPECT_EQ(Caption(during->GetWinConditions()[1].Get()), "45");
}

// A condition gets a widget only through the first row of its kind with a template of the
// kind's class; the others still get their own records, and a list without a level, conditions
// or container stays empty.
TEST_F(WinConditions, OnlyConditionsWithARowAndATemplateOfTheirClassGetAWidget) {
    struct Case {
        std::string name;
        std::vector<std::shared_ptr<WinConditionData>> conditions;
        std::function<void(UIHUDWinConditionsController&)> arrange;
        std::vector<int> made;  // indexes into `conditions`
    };
    using Row = UIHUDWinConditionsController::UIWinConditionData;
    // A reference is returned so that a case can change the row inside the list. If the kind has
    // no row the first one is returned, so callers should ask only for kinds that List sets up.
    auto rowOf = [](UIHUDWinConditionsController& list, T type) -> Row& {
        for (auto& row : list.WinConditionsPrefabs)
            if (row.WinConditionType == type) return row;
        return list.WinConditionsPrefabs.front();
    };
    // The indexes in the last field show which conditions survive. In the first case {2, 3} means
    // the first widget belongs to the third condition: skipped entries must not shift the records
    // of those after them.
    const std::vector<Case> cases = {
        {"a kind without a row, and a null entry",
         {Condition(T::Time, 60), nullptr, Condition(T::Coins, 20), Condition(T::Meters, 300)},
         {},
         {2, 3}},
        {"a row without a template",
         {Condition(T::Meters, 300), Condition(T::Coins, 20)},
         [&](UIHUDWinConditionsController& l) { rowOf(l, T::Meters).Prefab = nullptr; },
         {1}},
        {"a template of another kind's class",
         {Condition(T::Meters, 300), Condition(T::Coins, 20)},
         [&](UIHUDWinConditionsController& l) {
             // The template exists but its widget reports metres, so the coin condition is dropped
             // instead of being shown by the wrong class.
             rowOf(l, T::Coins).Prefab = rowOf(l, T::Meters).Prefab;
         },
         {0}},
        {"the first row of a kind decides",
         {Condition(T::Coins, 20)},
         [&](UIHUDWinConditionsController& l) {
             // The original coin row, with a fitting template, is still further down. The result
             // is nevertheless no widget, which shows that the search ends at the first matching
             // kind and does not try later rows.
             l.WinConditionsPrefabs.insert(l.WinConditionsPrefabs.begin(),
                                           {T::Coins, rowOf(l, T::Meters).Prefab});
         },
         {}},
        {"a widget of no kind is never made",
         {Condition(T::Score, 100)},
         [&](UIHUDWinConditionsController& l) {
             // This case supplies both a row and a template for Score, so the widget's class is
             // the only reason left for making nothing. The object is deactivated before the
             // component is added, as it serves only as a template.
             platform::GameObject* live = world.Create("Live");
             live->SetActive(false);
             l.WinConditionsPrefabs.push_back(
                 {T::Score, live->AddComponent<UIWinConditionLiveController>()});
         },
         {}},
        {"no container",
         {Condition(T::Meters, 300)},
         [](UIHUDWinConditionsController& l) { l.WinConditionContainer = nullptr; },
         {}},
        {"no conditions", {}, {}, {}},
        {"an unknown level",
         {Condition(T::Meters, 300)},
         [](UIHUDWinConditionsController& l) { l.LevelId = "LVL_0999"; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level("LVL_0003", c.conditions);
        // The level is made current without loading trackers: target widgets need only the
        // records, and the null entry and the untracked kinds stay away from the mission manager.
        game->SetCurrentLevel("LVL_0003");
        UIHUDWinConditionsController* list = List("Target");
        // Cases without an arrangement hold an empty std::function, and calling that would throw.
        // The change has to come before Init, which reads the rows, container and level.
        if (c.arrange) c.arrange(*list);
        list->Init(true);
        ASSERT_EQ(list->GetWinConditions().size(), c.made.size());
        for (size_t i = 0; i < c.made.size(); ++i) {
            UIWinConditionController* widget = list->GetWinConditions()[i].Get();
            // The lookup goes through the index list, so for {2, 3} widget 0 is compared with
            // condition 2, both by record and by target.
            EXPECT_EQ(widget->WinConditionData, c.conditions[c.made[i]]);
            EXPECT_EQ(Caption(widget), std::to_string(c.conditions[c.made[i]]->Quantity));
        }
    }
}

// A forced Init rebuilds the list from scratch for the level it has, the old widgets going
// at once; an Init that is not forced changes nothing.
TEST_F(WinConditions, AForcedInitRebuildsTheList) {
    Level("LVL_0005", {Condition(T::Meters, 1050), Condition(T::Coins, 40)});
    game->SetCurrentLevel("LVL_0005");
    UIHUDWinConditionsController* list = List("Target");
    list->Init(false);
    // This is a copy and not a reference, because the list's own vector is refilled by the rebuild
    // and the old handles are needed afterwards.
    const auto first = list->GetWinConditions();
    ASSERT_EQ(first.size(), 2u);
    list->Init(false);
    EXPECT_EQ(list->GetWinConditions(), first);

    // The same id now has one condition instead of two, so a rebuild that reused old widgets or
    // old level data would show the wrong number.
    Level("LVL_0005", {Condition(T::Coins, 40)});
    list->Init(true);
    ASSERT_EQ(list->GetWinConditions().size(), 1u);
    // Removal has two stages. Right after Init the old widgets still exist but are already
    // inactive, so they cannot be seen beside the new one; the handles become empty only once a
    // frame has passed.
    for (const auto& old : first) EXPECT_FALSE(old->gameObject()->activeSelf());
    world.StepFrames(1);
    for (const auto& old : first) EXPECT_FALSE(old);
    // Inactive children are included in the count, so an old widget that was merely hidden in the
    // container would be found.
    EXPECT_EQ(
        list->WinConditionContainer->GetComponentsInChildren<UIWinConditionController>(true).size(),
        1u);
}

// The list shows the level its host window names, else the run's current level, else the
// gameplay mode's default one.
TEST_F(WinConditions, TheLevelComesFromTheHostThenTheRunThenTheModesDefault) {
    struct Case {
        const char* named;
        const char* current;
        const char* shown;
    };
    // Each case takes away one more source. In the first both the host and the run name a level,
    // so the result shows which one wins.
    for (const Case c : {Case{"LVL_0002", "LVL_0003", "LVL_0002"}, Case{"", "LVL_0003", "LVL_0003"},
                         Case{"", "", "LVL_0004"}}) {
        SCOPED_TRACE(c.shown);
        // All three levels exist in each case, so the choice is decided by precedence and not by a
        // level that cannot be found.
        for (const char* id : {"LVL_0002", "LVL_0003", "LVL_0004"})
            Level(id, {Condition(T::Meters, 100)});
        game->CurrentGameplayGameMode()->DefaultLevelId = "LVL_0004";
        game->SetCurrentLevel(c.current);
        UIHUDWinConditionsController* list = List("Target");
        list->LevelId = c.named;
        list->Init(true);
        // Init writes the level it settled on back into the list, so LevelId can be read
        // afterwards to learn which level is shown.
        EXPECT_EQ(list->LevelId, c.shown);
        EXPECT_EQ(list->GetWinConditions().size(), 1u);
    }
}

// The enemies' icons and captions come from the level's map: the map's own enemy for kills,
// the map's enemy of the record's first valid type for kills by type.
TEST_F(WinConditions, EnemyWidgetsTakeTheirIconAndCaptionFromTheLevelsMap) {
    struct Case {
        int chapter;
        T type;
        std::vector<int> enemies;
        std::string icon;
        std::string caption;
    };
    // Enemy type numbers have a meaning only together with a map: type 1 is flying books in
    // chapter 1 but flying bots in chapter 2. With {1, 0} only the leading 1 counts. Plain kills
    // ignore the list altogether, so {1} in chapter 3 still gives that map's own icon.
    const std::vector<Case> cases = {
        {0, T::KillEnemiesByType, {0}, "enemy_hoverbot", "Defeat 10 hoverbots"},
        {0, T::KillEnemiesByType, {2}, "enemy_shootingbot", "Defeat 10 shooting bots"},
        {1, T::KillEnemiesByType, {1}, "enemy_flyingbooks", "Defeat 10 flying books"},
        {2, T::KillEnemiesByType, {1}, "enemy_flyingbot_jungle", "Defeat 10 flying bots"},
        {2, T::KillEnemiesByType, {3}, "enemy_cow", "Defeat 10 cows"},
        {3, T::KillEnemiesByType, {1, 0}, "enemy_flyclown", "Defeat 10 flying clowns"},
        {4, T::KillEnemiesByType, {0}, "enemy_giantbear", "Defeat 10 giant bears"},
        {4, T::KillEnemiesByType, {3}, "enemy_knight", "Defeat 10 knights"},
        {5, T::KillEnemiesByType, {0}, "enemy_shieldclown_night", "Defeat 10 shield clowns"},
        // The night map's flying shooter shows picture 8 under the flying clowns' caption.
        {5, T::KillEnemiesByType, {3}, "enemy_shieldclown", "Defeat 10 flying clowns"},
        // A type the map has none of, or no valid type: the template's own.
        {0, T::KillEnemiesByType, {3}, "enemy_hoverbot", "10"},
        {5, T::KillEnemiesByType, {1}, "enemy_hoverbot", "10"},
        {3, T::KillEnemiesByType, {}, "enemy_hoverbot", "10"},
        {0, T::KillEnemies, {}, "map_enemies_0", "10"},
        {3, T::KillEnemies, {1}, "map_enemies_3", "10"},
        {5, T::KillEnemies, {}, "map_enemies_5", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + " " + std::to_string(int(c.type)) + " " + c.icon);
        // The id is reused for each case, and only the chapter ties the level to its map.
        Level("LVL_0100", {Condition(c.type, 10, c.enemies)}, c.chapter);
        game->SetCurrentLevel("LVL_0100");
        UIHUDWinConditionsController* list = List("Target");
        // Counting is switched off so that the kind's text can appear; with it on, these captions
        // would all be the bare number 10.
        list->UseCounterWinConditions = false;
        list->Init(true);
        ASSERT_EQ(list->GetWinConditions().size(), 1u);
        UIWinConditionController* widget = list->GetWinConditions()[0].Get();
        EXPECT_EQ(Icon(widget), c.icon);
        EXPECT_EQ(Caption(widget), c.caption);
    }
}

// A caption in its kind's text is written again in the new language, with the same target;
// a counter keeps its number.
TEST_F(WinConditions, ALanguageChangeRewritesTheCaptionWithTheSameTarget) {
    // Chapter 3 turns enemy type 1 into flying clowns, which gives a translatable caption. The
    // metres condition beside it is the control: it shows a plain number even with counting off.
    Level("LVL_0080", {Condition(T::KillEnemiesByType, 12, {1}), Condition(T::Meters, 900)}, 3);
    game->SetCurrentLevel("LVL_0080");
    UIHUDWinConditionsController* list = List("Target");
    list->UseCounterWinConditions = false;
    list->Init(true);
    ASSERT_EQ(list->GetWinConditions().size(), 2u);
    UIWinConditionController* clowns = list->GetWinConditions()[0].Get();
    ASSERT_EQ(Caption(clowns), "Defeat 12 flying clowns");

    languages->ApplyNewLanguage(Language::Fr, true);
    EXPECT_EQ(Caption(clowns), "Bats 12 clowns volants");
    EXPECT_EQ(Caption(list->GetWinConditions()[1].Get()), "900");
    // The widget is hidden while its caption is French. Going back to English would rewrite a
    // listening widget, so the unchanged French text shows that it has stopped reacting.
    clowns->gameObject()->SetActive(false);
    languages->ApplyNewLanguage(Language::En, true);
    EXPECT_EQ(Caption(clowns), "Bats 12 clowns volants") << "a hidden widget does not listen";
}

// The boss widget marks the crystals that struck, leaves its buttons alone until a hit is
// recorded, and names the boss of the level it is played on.
TEST_F(WinConditions, TheBossWidgetMarksTheCrystalsThatStruckAndNamesItsBoss) {
    Level("LVL_0030", {Condition(T::BossHit, 3)});
    // The boss is in the scene with its full three lives before the trackers load, matching the
    // target of three hits.
    auto* boss = world.Create("Boss")->AddComponent<VortaBossEnemyController>();
    boss->BossData.Lives = 3;
    Play("LVL_0030");
    UIHUDWinConditionsController* list = List("Run");
    list->Init(true);
    ASSERT_EQ(list->GetWinConditions().size(), 1u);
    auto* widget =
        dynamic_cast<UIHUDBossWinConditionController*>(list->GetWinConditions()[0].Get());
    ASSERT_TRUE(widget);
    ASSERT_EQ(widget->HitButtons.size(), 3u);
    // The states are read anew at each call, so the same helper can be compared before and after a
    // change.
    auto states = [&] {
        std::vector<BossHitButtonState> shown;
        for (const auto& button : widget->HitButtons) shown.push_back(button->State);
        return shown;
    };
    using S = BossHitButtonState;
    // Button 0 is switched off by hand as a marker. An update that repainted the buttons with no
    // hit recorded would turn it on again and give the marker away.
    widget->HitButtons[0]->SetState(S::Off);
    widget->WinConditionUpdated();
    EXPECT_EQ(states(), (std::vector<S>{S::Off, S::On, S::On})) << "no hit yet: untouched";

    auto* crystal = world.Create("Crystal")->AddComponent<BossHurtButtonTrigger>();
    // Crystal indexes count from zero, so index 2 belongs to the third button.
    crystal->Index = 2;
    // The life is taken before the event is raised, so handlers see the boss as it is after the
    // hit. One of three hits leaves the caption at 2. The hit also repaints all the buttons, which
    // is why the marker on button 0 returns to On.
    boss->BossData.Lives = 2;
    VortaBossEnemyController::OnGetHurt.Raise(boss, crystal);
    EXPECT_EQ(states(), (std::vector<S>{S::On, S::On, S::Off}));
    EXPECT_EQ(Caption(widget), "2");
    // With three buttons the valid indexes are 0 to 2. The values just outside on either side must
    // be ignored without changing a button.
    widget->SetButtonState(-1, true);
    widget->SetButtonState(3, true);
    EXPECT_EQ(states(), (std::vector<S>{S::On, S::On, S::Off}));

    // The widget was made from a plain boss condition and is not rebuilt here, and this test adds
    // none of these levels to the catalogue. The changing type therefore comes from the current
    // level's id and not from the stored record.
    for (const auto& [level, type] :
         {std::pair{"LVL_0060", 13}, {"LVL_0075", 14}, {"LVL_0090", 12}, {"", 12}}) {
        SCOPED_TRACE(level);
        game->SetCurrentLevel(level);
        EXPECT_EQ(widget->GetWinConditionType(), type);
    }
}

// Kills by type load their objective again half a second after a forced Init.
TEST_F(WinConditions, AForcedKillsByTypeWidgetReloadsItsObjectiveHalfASecondLater) {
    Level("LVL_0040", {Condition(T::KillEnemiesByType, 15, {0})}, 1);
    Play("LVL_0040");
    UIHUDWinConditionsController* list = List("Run");
    // The forced Init loads the objective once immediately and also starts the delay that the
    // steps below measure.
    list->Init(true);
    ASSERT_EQ(list->GetWinConditions().size(), 1u);
    UIWinConditionController* widget = list->GetWinConditions()[0].Get();
    EXPECT_EQ(widget->ObjectiveCount, 15.f);
    // The tracker's target is changed without telling the widget, so only a second load can bring
    // in the new value. At 0.4 seconds it is still 15; at 0.4 + 0.2 = 0.6 the half second has
    // passed and it is 25.
    widget->MissionController->MissionState->ObjectiveCount = 25;
    world.StepSeconds(0.4);
    EXPECT_EQ(widget->ObjectiveCount, 15.f);
    world.StepSeconds(0.2);
    EXPECT_EQ(widget->ObjectiveCount, 25.f);
    // The reload must keep the enemy chosen from the map, here chapter 1's enemy of type 0, and
    // not return to the template's icon.
    EXPECT_EQ(Icon(widget), "enemy_teddybear");
}

// A real run of a packaged level: the HUD shows its distance and coins, each counting down what
// its tracker has left.
TEST(WinConditionsInARun, TheHudShowsTheLevelsDistanceAndCoinsLeft) {
    platform::testing::TestWorld world;
    // The stored player is put in place before the scene loads, so the game finds it when it
    // starts up.
    testing::StoreReturningPlayer();
    platform::SceneManager::LoadScene(2);
    // Loading and the way into the level take simulated time. The level is requested only after
    // the first wait, and the second one leaves time for the run to begin and cover some distance.
    world.StepSeconds(6.0);
    VortaGameManager* game = VortaGameManager::Instance();
    game->GoToLevel("LVL_0007");
    world.StepSeconds(20.0);
    // If the game has not reached the expected mode, the test stops here instead of failing later
    // on a missing HUD.
    ASSERT_EQ(game->CurrentGameMode()->GameModeType, 3);
    auto* hud = platform::World::Current().FindObjectOfType<UIHUDGameplay>(true);
    ASSERT_TRUE(hud && hud->WinConditionsController);
    const auto& widgets = hud->WinConditionsController->GetWinConditions();
    ASSERT_EQ(widgets.size(), 2u);
    // Each pair is a widget type and its target: 1700 metres and 70 coins.
    const std::pair<int, int> expected[] = {{1, 1700}, {3, 70}};
    for (size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(i);
        UIWinConditionController* widget = widgets[i].Get();
        EXPECT_EQ(widget->GetWinConditionType(), expected[i].first);
        ASSERT_TRUE(widget->MissionController && widget->MissionController->MissionState);
        // The count is read from the tracker, and no frame is stepped before the caption is
        // compared, so the hero's exact progress does not matter. If 240 metres were counted, the
        // caption would have to read 1700 - 240 = 1460.
        const int counted = widget->MissionController->MissionState->CurrentObjectiveCount;
        // Only the distance is required to have moved; the coin count may still be zero without
        // failing the test.
        if (i == 0) {
            EXPECT_GT(counted, 0) << "the hero has run";
        }
        EXPECT_EQ(widget->WinConditionText->text(), std::to_string(expected[i].second - counted));
    }
}

// Every packaged widget template of both kinds: its class, its parts and icons, drawn.
TEST(PackagedWinConditions, EveryTemplateHasItsClassPartsAndIcons) {
    platform::testing::TestWorld world;
    struct Case {
        const char* name;
        int type;
        bool enemyLists;
    };
    for (const char* kind : {"Run", "Target"})
        for (const Case& c :
             {Case{"Meters", 1, false}, Case{"Coins", 3, false}, Case{"Enemies", 4, true},
              Case{"EnemiesByType", 5, true}, Case{"Boss", 12, false}}) {
            const std::string path =
                std::string("UI/HUD/WinConditions/UI_WinCondition") + kind + "_" + c.name;
            SCOPED_TRACE(path);
            // The checks run on the loaded template itself, with no copy made and no Init, so they
            // see the values as packaged.
            platform::GameObject* prefab = platform::Resources::LoadTemplate(path);
            ASSERT_TRUE(prefab);
            auto* widget = prefab->GetComponent<UIWinConditionController>();
            ASSERT_TRUE(widget);
            EXPECT_EQ(widget->GetWinConditionType(), c.type);
            // This flag separates the two families: target widgets read the record, while run
            // widgets follow a tracker.
            EXPECT_EQ(widget->UseWinConditionData, std::string(kind) == "Target");
            EXPECT_TRUE(widget->WinConditionText && widget->WinConditionImage && widget->Animator &&
                        widget->AccomplishedContainer);
            EXPECT_TRUE(widget->WinConditionImage->overrideSprite());
            // The mark must start hidden, because a copy made from the template would otherwise
            // look accomplished from the start.
            EXPECT_FALSE(widget->AccomplishedContainer->gameObject()->activeSelf());
            // The lookup gives an index and zero is a valid one, so the test is for zero or more
            // and not for a true value.
            for (const char* trigger : {"in", "complete"})
                EXPECT_GE(widget->Animator->runtimeAnimatorController()->FindParameter(trigger), 0)
                    << trigger;
            // The six adventure sprites match the six maps used for plain kills. Widgets that show
            // no enemies must leave both lists empty.
            EXPECT_EQ(widget->EnemiesAdventureSprites.size(), c.enemyLists ? 6u : 0u);
            EXPECT_EQ(widget->EnemiesSprites.size(), c.enemyLists ? 14u : 0u);
            for (const auto& sprite : widget->EnemiesAdventureSprites) EXPECT_TRUE(sprite);
            for (const auto& sprite : widget->EnemiesSprites) EXPECT_TRUE(sprite);
            // The cast is null for the other classes, so the button checks apply to the boss
            // templates alone. Three buttons match the crystal indexes 0 to 2 used in the boss
            // test.
            if (auto* boss = dynamic_cast<UIHUDBossWinConditionController*>(widget)) {
                ASSERT_EQ(boss->HitButtons.size(), 3u);
                for (const auto& button : boss->HitButtons)
                    EXPECT_TRUE(button && button->HitButtonImage && button->Checker &&
                                button->HitButtonOn && button->HitButtonOff);
            }
        }
}

}  // namespace
}  // namespace Vorta
