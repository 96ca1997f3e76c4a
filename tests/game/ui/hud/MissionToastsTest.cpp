/*
 * Follows the HUD's notice toasts from the event that asks for one to the moment the toast removes
 * itself. Collected coins or a rewarded life reach the HUD's notice list, which looks up a record
 * and places that record's toast in its container, while a completed achievement brings up a toast
 * that the tests find in the world. A forced Init starts a toast, plays its sound and begins its
 * lifetime, after which it is destroyed, in one case after an out animation. The tests watch this
 * through references that read as empty once the object is gone. Some use the packaged assets,
 * others small scenes written inline.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/flow/ProfileScene.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/progression/ArchievementsRig.h"
#include "game/services/StartedLanguages.h"
#include "game/services/VortaLanguageManager.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/ResourcesCopy.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/hud/UIArchievementMissionController.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDMissionCompleteController.h"
#include "game/ui/hud/UILivesMissionController.h"
#include "game/ui/hud/UIMissionController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace {

using platform::testing::TestWorld;

constexpr const char* kToastSound = "SFX_UI_MissionComplete";
constexpr const char* kToastAnimator = "Animators/UI_MissionToast";

// The sounds played so far, by clip name.
std::vector<std::string> Played(TestWorld& world) {
    // The system's record is cumulative and is not cleared here, so callers compare the whole list
    // in a fresh world or count from an earlier size.
    std::vector<std::string> clips;
    for (const auto& sound : world.engine().GetSystem<platform::AudioSystem>()->played())
        clips.push_back(sound.clip);
    return clips;
}

// The scene's sound manager, which the game manager plays the UI's sounds through.
void AddSoundManager(TestWorld& world) {
    auto* sounds = world.Create("Sound")->AddComponent<VortaSoundManager>();
    // The source sits on the manager's own object and is wired by hand, since the manager is built
    // in code and not loaded from a scene.
    sounds->FXSource = sounds->gameObject()->AddComponent<platform::AudioSource>();
}

// A missing animator counts as not being in the state, so a check fails cleanly instead of
// crashing.
bool InState(platform::Animator* animator, const char* state) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// The run's coins, counted by the packaged HUD's notice list in a world with the player record.
TEST(PackagedToasts, EveryHundredAndTwentyRunCoinsShowTheExtraLifeToastUnderTheHud) {
    testing::ProfileScene scene;
    testing::StartLanguages(1, "en");
    AddSoundManager(scene.world);
    UIHUDGameplay* hud = HUDInstancer::InstantiateHUD();
    ASSERT_TRUE(hud);
    auto* list = hud->GetComponent<UIHUDMissionCompleteController>();
    ASSERT_TRUE(list && list->MissionsContainer);
    EXPECT_TRUE(list->MissionsContainer->IsChildOf(hud->transform()));
    auto* score = scene.world.Create("Score")->AddComponent<VortaScoreManager>();
    score->Init(true);

    // The threshold is tested from both sides: 119 coins give nothing, and one more makes 120 and
    // earns the life.
    score->CollectCoins(119, 1);
    EXPECT_TRUE(list->UIMissions.empty());
    score->CollectCoins(1, 1);
    ASSERT_EQ(list->UIMissions.size(), 1u);
    // The list stores its toasts by their base type, so the cast is what proves that the
    // extra-life kind was placed.
    auto* toast = dynamic_cast<UILivesMissionController*>(list->UIMissions[0].Get());
    ASSERT_TRUE(toast);
    // The placed toast must be a copy in the scene; placing the loaded asset itself would alter a
    // template that later toasts are made from.
    EXPECT_FALSE(toast->gameObject()->IsAsset());
    EXPECT_EQ(toast->transform()->parent(), list->MissionsContainer.Get());
    ASSERT_TRUE(toast->MissionText && toast->CoinsText);
    EXPECT_EQ(toast->CoinsText->text(), "120 coins");
    EXPECT_EQ(toast->MissionText->text(), "+1 life!");
    EXPECT_EQ(Played(scene.world), (std::vector<std::string>{kToastSound}));
    // The animator enters its state when the world runs, so a frame must pass before the state is
    // read.
    scene.world.StepFrames(1);
    EXPECT_TRUE(InState(toast->Animator.Get(), "In"));

    // With the frame above, the toast is a little over 2.8 seconds old, just short of its three.
    scene.world.StepSeconds(2.8);
    ASSERT_TRUE(list->UIMissions[0]);
    // Toasts are not queued: the next life's shows beside the one still up.
    score->CollectCoins(120, 1);
    ASSERT_EQ(list->UIMissions.size(), 2u);
    EXPECT_TRUE(list->UIMissions[0] && list->UIMissions[1]);
    // The first toast is now about 3.1 seconds old and the second only 0.3, so one goes and the
    // other stays. The emptied entry keeps its place, which means that code walking the list must
    // expect empty references.
    scene.world.StepSeconds(0.3);
    EXPECT_FALSE(list->UIMissions[0]) << "gone once its three seconds are over";
    EXPECT_TRUE(list->UIMissions[1]);
    EXPECT_EQ(list->UIMissions.size(), 2u) << "the list keeps the toasts already gone";
    // Switched off while the scene still exists, before the locals are torn down.
    score->gameObject()->SetActive(false);
}

TEST(PackagedToasts, TheExtraLifeTextsAreInEveryLanguage) {
    TestWorld world;
    auto* original =
        platform::Resources::Load<UILivesMissionController>("UI/HUD/UI_Mission_ExtraLife");
    ASSERT_TRUE(original);
    for (const char* iso : {"en", "fr", "it", "ru", "tr", "es", "pt", "ko", "ja"}) {
        SCOPED_TRACE(iso);
        ASSERT_TRUE(platform::Localization::SetLanguage(iso));
        // A copy is filled for each language, so the loaded template keeps its own texts for the
        // next round.
        UILivesMissionController* toast = platform::Object::Instantiate(original);
        // Fills the texts without starting the toast, so no sound manager or lifetime is involved.
        toast->LoadMission();
        const std::string life = toast->MissionText->text();
        const std::string coins = toast->CoinsText->text();
        // A '1' with no "{0}" left over shows that the translation has a placeholder and that it
        // was filled.
        EXPECT_NE(life.find('1'), std::string::npos) << life;
        EXPECT_EQ(life.find("{0}"), std::string::npos) << life;
        // More than three bytes means that something follows the number 120, so a language without
        // its coin word fails here.
        EXPECT_GT(coins.size(), 3u);
        // A reverse search limited to position 0 is a test for "starts with".
        EXPECT_EQ(coins.rfind("120", 0), 0u) << coins;
        platform::Object::DestroyImmediate(toast->gameObject());
    }
}

// Completions of the achievement "Jumper" shown through the packaged notice template.
class PackagedArchievementToast : public ::testing::Test {
  protected:
    PackagedArchievementToast() {
        AddSoundManager(world);
        // The managers are initialised by hand, the achievements first. The player manager may not
        // exist in this world, hence the null check.
        rig.Manager()->Init(false);
        if (auto* players = VortaPlayerManager::Instance()) players->Init(false);
    }
    // Raises the completion as the game would and looks for the resulting toast in the world,
    // since the event returns nothing. It gives null when no toast appeared. The caller waits for
    // each toast to go before completing again, so there is one to find.
    UIArchievementMissionController* Complete(const std::string& id) {
        ArchievementController::OnArchievementCompleted.Raise(id);
        auto toasts = world.world().FindObjectsOfType<UIArchievementMissionController>();
        return toasts.empty() ? nullptr : toasts.back();
    }

    // Must stay above the rig, whose initialiser takes this world; members are built in the order
    // they are declared.
    TestWorld world;
    testing::ArchievementsRig rig{
        world, testing::ArchievementCatalogue(
                   {R"({"id":"Jumper","title":"ACH_JUMPER_TITLE","type":"3","amount":"1"})"})};
};

TEST_F(PackagedArchievementToast, ShowsTheTitleUnspacedAndLeavesAfterItsOutAnimation) {
    struct Case {
        int language;
        const char* device;
        std::string title;
    };
    const std::vector<Case> cases = {
        {1, "en", "Jumper"},
        {2, "en", "Sauteur"},
        // Straight from the table: the language manager would space it.
        {9, "ja", "ジャンパー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The language has to be in place before the completion, because the toast takes its title
        // when it is created.
        testing::StartLanguages(c.language, c.device);
        // All cases share one world and its sound record, so each case checks for one sound more
        // than it began with.
        const size_t soundsBefore = Played(world).size();
        UIArchievementMissionController* toast = Complete("Jumper");
        ASSERT_TRUE(toast && toast->MissionText);
        // The toast is destroyed during this case, which would leave the raw pointer dangling.
        // This reference turns empty instead, and the pointer is used only while the reference
        // still holds.
        platform::Ref<UIArchievementMissionController> held = toast;
        EXPECT_EQ(toast->ArchievementID, "Jumper");
        EXPECT_EQ(toast->MissionText->text(), c.title);
        EXPECT_TRUE(toast->gameObject()->activeSelf());
        EXPECT_EQ(Played(world).size(), soundsBefore + 1);
        EXPECT_EQ(Played(world).back(), kToastSound);

        // Coming in does not end it: only the out state reports its end.
        world.StepSeconds(2.9);
        ASSERT_TRUE(held);
        EXPECT_TRUE(InState(toast->Animator.Get(), "Shown"));
        // About 3.1 seconds in, the toast is past its three seconds. It is no longer active, but
        // its object stays until the out animation has ended.
        world.StepSeconds(0.2);
        ASSERT_TRUE(held) << "the lifetime is over but the out animation plays";
        EXPECT_FALSE(toast->IsActive);
        EXPECT_TRUE(InState(toast->Animator.Get(), "Out"));
        // Half a second is enough for the out animation to finish, and its end is what removes the
        // object.
        world.StepSeconds(0.5);
        EXPECT_FALSE(held);
    }
}

TEST_F(PackagedArchievementToast, AnIdTheManagerDoesNotKnowKeepsTheAuthoredText) {
    testing::StartLanguages(1, "en");
    auto* original = platform::Resources::Load<UIArchievementMissionController>(
        ArchievementsManager::ARCHIEVEMENT_GAME_UI_PATH);
    ASSERT_TRUE(original && original->MissionText);
    for (const char* id : {"Unknown", ""}) {
        SCOPED_TRACE(id);
        UIArchievementMissionController* toast = platform::Object::Instantiate(original);
        // The marker is written on the copy just before Init, so finding it afterwards shows that
        // a failed lookup leaves the text alone. The toast still starts.
        toast->MissionText->SetText("authored");
        toast->ArchievementID = id;
        toast->Init(true);
        EXPECT_EQ(toast->MissionText->text(), "authored");
        EXPECT_TRUE(toast->IsActive);
    }
}

// A toast template of `type`, scaled up so that placing it shows in its scale.
std::string ToastTemplate(const std::string& name, const std::string& type) {
    // The name and type are spliced into the JSON as they are, so they must not contain characters
    // that need escaping.
    return R"({"name": ")" + name +
           R"(", "transform": {"type": "RectTransform", "scale": [2, 2, 2]},
        "components": [{"type": ")" +
           type + R"("}]})";
}

// The HUD's notice list with its container, a plain toast and an extra-life toast of its own,
// and one record "Mission" that names the plain toast; each case changes the record's kind or
// its template.
constexpr const char* kHud = R"({"name": "HUD", "transform": {"type": "RectTransform"},
    "components": [{"type": "Vorta.UIHUDMissionCompleteController", "fields": {
        "MissionList": [{"MissionId": "Mission", "Type": "None", "Prefab": {"ref": 2}}],
        "MissionsContainer": {"ref": 1}}}],
    "children": [
        {"name": "Missions", "id": 1, "transform": {"type": "RectTransform"}},
        {"name": "Notice", "id": 2, "active": false,
         "transform": {"type": "RectTransform", "scale": [2, 2, 2]},
         "components": [{"type": "Vorta.UIMissionController"}]},
        {"name": "LivesNotice", "active": false,
         "transform": {"type": "RectTransform", "scale": [2, 2, 2]},
         "components": [{"type": "Vorta.UILivesMissionController"}]}]})";

// The table states the rule for placing. A shared template is copied when its toast type matches
// the record's kind, and otherwise nothing appears. A toast that already lives in the HUD is
// placed itself, whatever the kind.
TEST(MissionList, EachRecordPlacesTheToastItsKindAsksForAndNeverASharedTemplate) {
    enum class Prefab { Lives, Archievement, Plain, HudNotice, HudLivesNotice, None };
    // Copies adds a new toast on every call, Itself moves the one HUD object into place, and
    // Nothing leaves the list empty.
    enum class Placed { Copies, Itself, Nothing };
    using T = MissionEventType;
    struct Case {
        std::string name;
        T type;
        Prefab prefab;
        Placed placed;
    };
    const std::vector<Case> cases = {
        {"extra life, its template", T::Lives, Prefab::Lives, Placed::Copies},
        {"achievement, its template", T::Archievements, Prefab::Archievement, Placed::Copies},
        {"extra life, an achievement template", T::Lives, Prefab::Archievement, Placed::Nothing},
        {"achievement, an extra-life template", T::Archievements, Prefab::Lives, Placed::Nothing},
        {"objectives, a template", T::Winconditions, Prefab::Plain, Placed::Nothing},
        {"no kind, an extra-life template", T::None, Prefab::Lives, Placed::Nothing},
        {"extra life, the HUD's plain toast", T::Lives, Prefab::HudNotice, Placed::Itself},
        {"achievement, the HUD's plain toast", T::Archievements, Prefab::HudNotice, Placed::Itself},
        {"no kind, the HUD's extra-life toast", T::None, Prefab::HudLivesNotice, Placed::Itself},
        {"extra life, no template", T::Lives, Prefab::None, Placed::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto* list = world.Instantiate(kHud)->GetComponent<UIHUDMissionCompleteController>();
        ASSERT_TRUE(list && list->MissionList.size() == 1u && list->MissionList[0].Prefab);
        MissionTypeData& record = list->MissionList[0];
        record.Type = c.type;
        // Stays null for the cases that use the HUD's own toasts or none, and so also tells the
        // later checks whether there is a shared template to inspect. In the HudNotice cases the
        // record keeps the toast that the scene gave it.
        UIMissionController* shared = nullptr;
        if (c.prefab == Prefab::Lives)
            shared = world.LoadTemplate(ToastTemplate("Lives", "Vorta.UILivesMissionController"))
                         ->GetComponent<UIMissionController>();
        if (c.prefab == Prefab::Archievement)
            shared = world
                         .LoadTemplate(
                             ToastTemplate("Archievement", "Vorta.UIArchievementMissionController"))
                         ->GetComponent<UIMissionController>();
        if (c.prefab == Prefab::Plain)
            shared = world.LoadTemplate(ToastTemplate("Plain", "Vorta.UIMissionController"))
                         ->GetComponent<UIMissionController>();
        if (shared) record.Prefab = shared;
        if (c.prefab == Prefab::HudLivesNotice)
            record.Prefab = list->transform()
                                ->Find("LivesNotice")
                                ->gameObject()
                                ->GetComponent<UIMissionController>();
        if (c.prefab == Prefab::None) record.Prefab = nullptr;
        // Taken before anything is shown, as the identity to compare with. It is null when the
        // record has no template, but then nothing is placed and the loop that dereferences it
        // does not run.
        UIMissionController* prefab = record.Prefab.Get();

        // Two calls tell the outcomes apart: copies make two entries, while the HUD's own toast is
        // entered once and not again while it is up.
        list->ShowMissionComplete("Mission");
        list->ShowMissionComplete("Mission");

        const size_t expected = c.placed == Placed::Copies   ? 2u
                                : c.placed == Placed::Itself ? 1u
                                                             : 0u;
        ASSERT_EQ(list->UIMissions.size(), expected);
        for (const auto& placed : list->UIMissions) {
            UIMissionController* toast = placed.Get();
            ASSERT_TRUE(toast);
            EXPECT_EQ(toast == prefab, c.placed == Placed::Itself);
            EXPECT_EQ(toast->GetType().Name(), prefab->GetType().Name());
            EXPECT_EQ(toast->transform()->parent(), list->MissionsContainer.Get());
            // The templates are authored at scale 2, so a scale of 1 shows that placing resets it.
            EXPECT_EQ(toast->transform()->localScale(), platform::Vector3(1.f));
            EXPECT_TRUE(toast->gameObject()->activeInHierarchy());
            EXPECT_TRUE(toast->IsActive);
            if (auto* archievement = dynamic_cast<UIArchievementMissionController*>(toast)) {
                // The record's id is handed on to the achievement toast, which looks up its title
                // by it.
                EXPECT_EQ(archievement->ArchievementID, "Mission");
            }
        }
        if (shared) {
            // The shared template must come through untouched: no parent, not started, and still
            // at its authored scale of 2.
            EXPECT_EQ(shared->transform()->parent(), nullptr);
            EXPECT_FALSE(shared->IsActive);
            EXPECT_EQ(shared->transform()->localScale(), platform::Vector3(2.f));
        }

        // Three seconds on, every toast is gone; the template object itself is gone for good.
        world.StepSeconds(3.1);
        for (const auto& placed : list->UIMissions) EXPECT_FALSE(placed);
        if (shared) {
            EXPECT_TRUE(record.Prefab) << "a shared template is never destroyed";
        }
        // A third call shows what is left to place. Copies go from 2 to 3 because the template
        // survives; the HUD's own toast was destroyed with its lifetime, so its count stays at 1.
        // The comparison adds 1 or 0 to the expected size.
        list->ShowMissionComplete("Mission");
        EXPECT_EQ(list->UIMissions.size(), expected + (c.placed == Placed::Copies));
    }
}

TEST(MissionList, AnEmptyOrUnknownIdShowsNothingAndAnIdShowsItsFirstRecord) {
    TestWorld world;
    auto* list = world.Instantiate(kHud)->GetComponent<UIHUDMissionCompleteController>();
    ASSERT_TRUE(list);
    platform::GameObject* shared =
        world.LoadTemplate(ToastTemplate("Lives", "Vorta.UILivesMissionController"));
    // Appended after the scene's own record under the same id, so both match and the order of the
    // list decides.
    list->MissionList.push_back(
        {"Mission", MissionEventType::Lives, shared->GetComponent<UIMissionController>()});
    // The lower-case "mission" is there to show that ids are matched with regard to case.
    for (const char* id : {"", "Unknown", "mission"}) {
        SCOPED_TRACE(id);
        list->ShowMissionComplete(id);
        EXPECT_TRUE(list->UIMissions.empty());
    }
    list->ShowMissionComplete("Mission");
    ASSERT_EQ(list->UIMissions.size(), 1u);
    // The name identifies the HUD's plain toast from the first record; the second record would
    // have placed a copy of the extra-life template.
    EXPECT_EQ(list->UIMissions[0]->gameObject()->name(), "Notice");
}

TEST(MissionList, ListensToTheRunsLivesOnlyWhileEnabled) {
    TestWorld world;
    auto* list = world.Instantiate(kHud)->GetComponent<UIHUDMissionCompleteController>();
    ASSERT_TRUE(list);
    // The life event asks for this fixed id. Under its original id the record would not be found,
    // and the test could not tell a deaf list from a missing record.
    list->MissionList[0].MissionId = UIHUDMissionCompleteController::EXTRA_LIFE_MISSION_ID;
    // Disabling the component is enough to stop it listening; its object stays active.
    list->SetEnabled(false);
    VortaScoreManager::OnLifeRewarded.Raise();
    EXPECT_TRUE(list->UIMissions.empty());
    list->SetEnabled(true);
    VortaScoreManager::OnLifeRewarded.Raise();
    EXPECT_EQ(list->UIMissions.size(), 1u);
}

// Each kind of toast, started without forcing, and then forced, on a template of its own.
TEST(Toasts, OnlyAForcedInitStartsAToastAndItsLifetimeEndsIt) {
    struct Case {
        std::string type;
        bool animator;
        // Seconds after the lifetime until the toast is gone.
        double leaves;
    };
    const std::vector<Case> cases = {
        {"Vorta.UIMissionController", true, 0.0},
        {"Vorta.UILivesMissionController", false, 0.0},
        {"Vorta.UIArchievementMissionController", false, 0.0},
        {"Vorta.UIArchievementMissionController", true, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + (c.animator ? " with an animator" : ""));
        TestWorld world;
        AddSoundManager(world);
        platform::GameObject* object = world.Instantiate(
            R"({"name": "Toast", "components": [{"type": ")" + c.type +
            R"(", "fields": {"AutoHideTime": 1, "SFX": {"asset": "UI/Audio/SFX_UI_MissionComplete"}}}],
                "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"text": "authored"}}]}]})");
        auto* toast = object->GetComponent<UIMissionController>();
        toast->MissionText = object->GetComponentInChildren<platform::Text>();
        platform::Animator* animator = nullptr;
        if (c.animator) {
            // Found in the hierarchy when not set.
            animator =
                object->transform()->GetChild(0)->gameObject()->AddComponent<platform::Animator>();
            animator->SetRuntimeAnimatorController(
                platform::Resources::Load<platform::AnimatorController>(kToastAnimator));
        }
        platform::Ref<UIMissionController> held = toast;

        // Two seconds is twice the lifetime, so a toast that had started by mistake would be gone
        // by now.
        toast->Init(false);
        world.StepSeconds(2.0);
        ASSERT_TRUE(held) << "an unforced toast never removes itself";
        EXPECT_FALSE(toast->IsActive || toast->IsInitialized());
        EXPECT_EQ(toast->MissionText->text(), "authored");
        EXPECT_TRUE(Played(world).empty());
        // The animator is not looked up either, even in the cases where a child has one; a toast
        // that was not forced has done none of its set-up.
        EXPECT_FALSE(toast->Animator);

        toast->Init(true);
        EXPECT_TRUE(toast->IsActive);
        EXPECT_EQ(Played(world), (std::vector<std::string>{kToastSound}));
        // Both sides are null in the cases without an animator, so this also checks that none is
        // invented.
        EXPECT_EQ(toast->Animator.Get(), animator);
        world.StepSeconds(0.9);
        ASSERT_TRUE(held);
        if (animator) {
            EXPECT_TRUE(InState(animator, "Shown"));
        }
        // Brings the total to about 1.05 seconds, just past the lifetime, plus the extra time for
        // the out animation where there is one.
        world.StepSeconds(0.15 + c.leaves);
        EXPECT_FALSE(held);
    }
}

// An extra-life toast filled from a language table of the test's own.
class LivesText : public ::testing::Test {
  protected:
    LivesText() {
        // The folder must exist first, because opening an output file does not create missing
        // directories.
        std::filesystem::create_directories(resources.Path() / "Languages");
        // The stream is a temporary that closes at the end of this statement, so the table is
        // fully on disk before a test opens a world over the folder. The coin text carries its own
        // leading space, since it is joined straight to the number.
        std::ofstream(resources.Path() / "Languages" / "en.json") << R"({
            "LIFE": "+{0} life", "LIFE_TWO": "{0} and {1}", "LIFE_OPEN": "life {0",
            "LIFE_PLAIN": "A life", "COINS": " coins"})";
    }

    // Belongs to the fixture and so outlives the world that each test creates over it in its body.
    platform::TempDataFolder resources;
};

// The life text is a format with one argument, 1, so "+{0} life" becomes "+1 life". A format
// asking for a second argument, or one with an unclosed brace, is shown unchanged. The coin text
// is the number 120 followed by its translation, so a missing key leaves just "120", while a
// missing life key leaves the life text empty.
TEST_F(LivesText, TheLifeTextTakesOneAndAFormatThatFailsStandsAsWritten) {
    // Opened over the temporary folder, so the language set next is read from the table written
    // above and not from the packaged one.
    TestWorld world(resources.Path());
    ASSERT_TRUE(platform::Localization::SetLanguage("en"));
    struct Case {
        std::string lifeKey;
        std::string coinsKey;
        std::string life;
        std::string coins;
    };
    const std::vector<Case> cases = {
        {"LIFE", "COINS", "+1 life", "120 coins"},
        {"LIFE_PLAIN", "COINS", "A life", "120 coins"},
        {"LIFE_TWO", "COINS", "{0} and {1}", "120 coins"},
        {"LIFE_OPEN", "", "life {0", "120"},
        {"MISSING", "MISSING", "", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifeKey);
        platform::GameObject* object = world.Create("Toast");
        auto* toast = object->AddComponent<UILivesMissionController>();
        toast->MissionText = world.Create("Life", object)->AddComponent<platform::Text>();
        toast->CoinsText = world.Create("Coins", object)->AddComponent<platform::Text>();
        toast->LiveTextValueId = c.lifeKey;
        toast->CoinsTextValueId = c.coinsKey;
        toast->Init(true);
        EXPECT_EQ(toast->MissionText->text(), c.life);
        EXPECT_EQ(toast->CoinsText->text(), c.coins);
    }
    // A toast without its texts only plays.
    auto* bare = world.Create("Bare")->AddComponent<UILivesMissionController>();
    // Given a valid key on purpose: there is a text to write but no field to hold it, and Init
    // must still start the toast.
    bare->LiveTextValueId = "LIFE";
    bare->Init(true);
    EXPECT_TRUE(bare->IsActive);
}

}  // namespace
}  // namespace Vorta
