/*
 * Checks the HUD's skill button: how its fill follows a skill, what a tap does, which pictures it
 * shows and which skill it follows. The hero is a double that records state changes, and the tests
 * write the skill's state and clocks directly. The button takes up the current alien when it is
 * shown and refreshes its fill on a frame, so a test sets the alien, shows the button, sets the
 * skill and then steps the world.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/hud/TriggerRecorder.h"
#include "game/ui/hud/UIHUDSkillsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Vorta::testing {
namespace {

// A hero that only remembers the states he was asked to change to.
class HeroDouble : public PlexaRunnerEngine::PlayerController {
    PLATFORM_TYPE(HeroDouble, PlexaRunnerEngine::PlayerController)

  public:
    using PlexaRunnerEngine::PlayerController::ChangeState;
    // Does not call the base, so no state really starts. The using line above keeps the base's
    // other overloads visible, which this override would otherwise hide.
    void ChangeState(int newStateId) override { states.push_back(newStateId); }

    std::vector<int> states;
};

}  // namespace
}  // namespace Vorta::testing

// The namespaces are closed above and reopened below so that the registration stands at global
// scope.
PLATFORM_REGISTER(Vorta::testing::HeroDouble, "Tests.HeroDouble") {}

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CharacterSkillState;

// The skill button over a hero playing one alien with its skill, whose own clock is stopped so
// that each case sets where the skill stands.
class SkillButton : public ::testing::Test {
  protected:
    // Puts the hero, his alien and the skill in place before the button is initialised, so the
    // button starts with a character to show.
    SkillButton() {
        hero = world.Create("Hero")->AddComponent<HeroDouble>();
        character = world.Create("Alien", hero->gameObject())
                        ->AddComponent<PlexaRunnerEngine::GameCharacter>();
        skill = character->gameObject()->AddComponent<PlexaRunnerEngine::GameCharacterSkill>();
        skill->SkillTime = 4.f;
        skill->FreezeTime = 2.f;
        character->SpecialSkill = skill;
        Play("Pyrokin");
        // The button is given no hero directly; he is made known through the player manager, and
        // before Init.
        VortaPlayerManager::Instance()->SetPlayerController(hero);

        platform::GameObject* root = world.Create("Skill");
        button = root->AddComponent<UIHUDSkillsController>();
        button->SkillImageOff = world.Create("Off", root)->AddComponent<platform::Image>();
        button->SkillImageOn = world.Create("On", root)->AddComponent<platform::Image>();
        button->SkillImagePyrokin = &pyrokin;
        button->SkillImagePyrokinOff = &pyrokinOff;
        button->SkillImageDashrex = &dashrex;
        button->SkillImageDashrexOff = &dashrexOff;
        // This animator is not assigned to the button, yet the tests expect the button to trigger
        // it. It therefore has to stand under the button's root before Init.
        container = recorder.Attach(world.Create("Container", root));
        button->Init(true);
    }

    // Changes the id on the one character, so the skill object stays the same from alien to alien.
    // A shown button takes up the new id with the next Show.
    void Play(const std::string& alien) {
        character->Id = alien;
        hero->CurrentCharacter = character;
    }
    // Writes the state, the ready flag and both clocks together, so they cannot contradict each
    // other and nothing is left from an earlier case.
    void SetSkill(CharacterSkillState state, float used, float frozen) {
        skill->CurrentState = state;
        skill->IsReady = state == CharacterSkillState::Ready;
        skill->CurrentSkillTime = used;
        skill->CurrentFreezeTime = frozen;
    }
    float Fill() const { return button->SkillImageOn->fillAmount(); }
    // Tells three situations apart: an image switched off, an image on without a sprite, and the
    // name of the sprite shown.
    static std::string Picture(const platform::Image* image) {
        if (!image->gameObject()->activeSelf()) return "hidden";
        return image->sprite() ? image->sprite()->name() : "(none)";
    }

    platform::testing::TestWorld world;
    TriggerRecorder recorder;
    platform::Sprite pyrokin{"pyrokin", "hud", {}};
    platform::Sprite pyrokinOff{"pyrokin_off", "hud", {}};
    platform::Sprite dashrex{"dashrex", "hud", {}};
    platform::Sprite dashrexOff{"dashrex_off", "hud", {}};
    HeroDouble* hero = nullptr;
    PlexaRunnerEngine::GameCharacter* character = nullptr;
    PlexaRunnerEngine::GameCharacterSkill* skill = nullptr;
    UIHUDSkillsController* button = nullptr;
    platform::Animator* container = nullptr;
};

TEST_F(SkillButton, FillDrainsWhileTheSkillActsRefillsInTheCoolDownAndIsFullWhenReady) {
    struct Case {
        std::string name;
        CharacterSkillState state;
        float used, frozen;
        float skillTime, freezeTime;
        float fill;
    };
    using S = CharacterSkillState;
    // In use the fill is what remains: 1 - 1/4 = 0.75. In the cool-down it is what has passed: 1/2
    // = 0.5. With a length of zero there is nothing to divide by, so the fill takes the end value,
    // 0 for a use and 1 for a cool-down.
    const std::vector<Case> cases = {
        {"in use, a quarter passed", S::Using, 1.f, 0.f, 4.f, 2.f, 0.75f},
        {"in use, over", S::Using, 4.f, 0.f, 4.f, 2.f, 0.f},
        {"in use without a use time", S::Using, 0.f, 0.f, 0.f, 2.f, 0.f},
        {"cooling down, half passed", S::Freeze, 4.f, 1.f, 4.f, 2.f, 0.5f},
        {"cooling down without a cool-down", S::Freeze, 4.f, 0.f, 4.f, 0.f, 1.f},
        {"ready", S::Ready, 0.f, 0.f, 4.f, 2.f, 1.f},
        {"not ready", S::NotReady, 0.f, 0.f, 4.f, 2.f, 1.f},
    };
    button->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skill->SkillTime = c.skillTime;
        skill->FreezeTime = c.freezeTime;
        SetSkill(c.state, c.used, c.frozen);
        // The fill is worked out on a frame, so the values just set do not show before this step.
        world.StepFrames(1);
        EXPECT_NEAR(Fill(), c.fill, 1e-5f);
        // Despite its name this field holds the same fraction as the fill, not seconds.
        EXPECT_NEAR(button->CurrentRechargeTime, c.fill, 1e-5f);
    }

    button->Hide();
    // One second of a 4 s use would give 0.75 if the button still followed the skill.
    SetSkill(S::Using, 1.f, 0.f);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Fill(), 1.f) << "a hidden button does not follow the skill";
    EXPECT_FLOAT_EQ(button->CurrentRechargeTime, 0.f);
}

TEST_F(SkillButton, ATapActsOnlyOnAReadySkillTheSpeedAlienUsesItDirectly) {
    struct Case {
        std::string alien;
        bool ready;
        std::vector<int> states;
        bool used;
    };
    // A ready Pyrokin sends the hero to the Shoot state and leaves the skill unused, since the
    // double starts no state. A ready Dashrex puts the skill in use with no change of state.
    const std::vector<Case> cases = {
        {"Pyrokin", false, {}, false},
        {"Dashrex", false, {}, false},
        {"Pyrokin", true, {PlexaRunnerEngine::PlayerStateEnum::Shoot}, false},
        {"Dashrex", true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alien + (c.ready ? " ready" : " not ready"));
        Play(c.alien);
        button->Show();
        SetSkill(c.ready ? CharacterSkillState::Ready : CharacterSkillState::Freeze, 0.f, 0.f);
        // Emptied just before the tap, so that only the tap's own requests are compared.
        hero->states.clear();
        button->StartSkill();
        EXPECT_EQ(hero->states, c.states);
        EXPECT_EQ(skill->CurrentState == CharacterSkillState::Using, c.used);
    }

    // The character still has his skill, and it is made ready next, so the tap can fail only
    // because the button's own reference is gone.
    button->Skill = nullptr;
    SetSkill(CharacterSkillState::Ready, 0.f, 0.f);
    hero->states.clear();
    button->StartSkill();
    EXPECT_TRUE(hero->states.empty()) << "no skill, no tap";
}

TEST_F(SkillButton, ShowsTheAliensPicturesAndForTheHumanFormsOnlyPlaysIn) {
    struct Case {
        std::string alien;
        std::string off, on;
    };
    const std::vector<Case> cases = {
        {"Dashrex", "dashrex_off", "dashrex"},
        {"Pyrokin", "pyrokin_off", "pyrokin"},
        {"Kade", "hidden", "hidden"},
        {"Vorta", "hidden", "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alien);
        button->Hide();
        Play(c.alien);
        // Discards what the container has recorded so far, so the check below sees only the
        // triggers of Show.
        TriggerRecorder::Fired(container);
        button->Show();
        world.StepFrames(1);
        EXPECT_EQ(button->ActualAlien, c.alien);
        EXPECT_EQ(Picture(button->SkillImageOff.Get()), c.off);
        EXPECT_EQ(Picture(button->SkillImageOn.Get()), c.on);
        // Holds for Kade and Vorta too: their pictures stay hidden, but the container is switched
        // on and plays in.
        EXPECT_TRUE(container->gameObject()->activeSelf());
        EXPECT_EQ(TriggerRecorder::Fired(container), std::set<std::string>{"in"});
    }
    button->Hide();
    EXPECT_EQ(Picture(button->SkillImageOff.Get()), "hidden");
    EXPECT_EQ(Picture(button->SkillImageOn.Get()), "hidden");
}

TEST_F(SkillButton, FollowsTheSkillLastUsed) {
    button->Show();
    // Stands outside the hero's character, so the button can learn of it only through the event.
    auto* other = world.Create("Other")->AddComponent<PlexaRunnerEngine::GameCharacterSkill>();
    other->CurrentState = CharacterSkillState::Freeze;
    other->FreezeTime = 2.f;
    other->CurrentFreezeTime = 0.5f;
    PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Raise(other);
    EXPECT_EQ(button->Skill.Get(), other);
    world.StepFrames(1);
    // 0.5 s of a 2 s cool-down have passed, so the fill is 0.25.
    EXPECT_NEAR(Fill(), 0.25f, 1e-5f);
    // An event without a skill must not clear the reference; the button keeps the last one.
    PlexaRunnerEngine::GameCharacterSkill::OnSkillUsed.Raise(nullptr);
    EXPECT_EQ(button->Skill.Get(), other);
}

}  // namespace
}  // namespace Vorta::testing
