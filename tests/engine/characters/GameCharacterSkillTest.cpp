#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterSkillState.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine::testing {

// A skill that notes the state its use action runs in.
class NotingSkill : public GameCharacterSkill {
    PLATFORM_TYPE(NotingSkill, GameCharacterSkill)

  public:
    void UseAction() override { notes->push_back("action in " + Name(CurrentState)); }
    static std::string Name(CharacterSkillState state) {
        const char* names[] = {"NotReady", "Ready", "Using", "Freeze"};
        return names[int(state)];
    }
    std::vector<std::string>* notes = nullptr;
};

}  // namespace PlexaRunnerEngine::testing

PLATFORM_REGISTER(PlexaRunnerEngine::testing::NotingSkill, "Tests.NotingSkill") {}

namespace PlexaRunnerEngine::testing {
namespace {

using State = CharacterSkillState;

// A bare hero controller with a configuration, found by the skill's Init, and a skill whose
// events are noted with the state the skill is in when they are raised.
class SkillMachine : public ::testing::Test {
  protected:
    SkillMachine() {
        platform::GameObject* heroObject = world.Create("Hero");
        hero = heroObject->AddComponent<PlayerController>();
        hero->Config = heroObject->AddComponent<ControllerConfig>();
        skill = world.Create("Skill", heroObject)->AddComponent<NotingSkill>();
        skill->notes = &notes;
        used = GameCharacterSkill::OnSkillUsed.Subscribe([this](GameCharacterSkill* s) {
            notes.push_back("used in " + NotingSkill::Name(s->CurrentState));
        });
        finished = GameCharacterSkill::OnSkillFinished.Subscribe([this](GameCharacterSkill* s) {
            notes.push_back("finished in " + NotingSkill::Name(s->CurrentState));
        });
    }
    ~SkillMachine() override {
        GameCharacterSkill::OnSkillUsed.Unsubscribe(used);
        GameCharacterSkill::OnSkillFinished.Unsubscribe(finished);
    }
    bool& Available() { return hero->Config->AttackConfig.IsSkillAvailable; }

    platform::testing::TestWorld world;
    PlayerController* hero = nullptr;
    NotingSkill* skill = nullptr;
    std::vector<std::string> notes;
    int used = 0;
    int finished = 0;
};

// The machine's whole cycle, one step a row. The availability flag is set against what the row
// expects before each step, so a row that expects no write sees any write as a change.
TEST_F(SkillMachine, RunsItsCycleAsTheTransitionTableSays) {
    struct Case {
        const char* step;
        std::function<void()> act;
        State state;
        // Written on entering Ready or NotReady only; none: left as it was.
        std::optional<bool> available;
        std::vector<std::string> notes;
        float skillTime;
        float freezeTime;
    };
    skill->SkillTime = 1.f;
    skill->FreezeTime = 2.f;
    const Case cases[] = {
        {"init", [&] { skill->Init(); }, State::Ready, true, {}, 0.f, 2.f},
        {"use",
         [&] { skill->Use(); },
         State::Using,
         false,
         {"action in Ready", "used in Using"},
         0.f,
         0.f},
        {"second use while in use", [&] { skill->Use(); }, State::Using, {}, {}, 0.f, 0.f},
        {"part of the use time",
         [&] { skill->UpdateAction(0.6f); },
         State::Using,
         {},
         {},
         0.6f,
         0.f},
        {"the use time out",
         [&] { skill->UpdateAction(0.6f); },
         State::Freeze,
         {},
         {"finished in Using"},
         1.f,
         0.f},
        {"use while cooling down", [&] { skill->Use(); }, State::Freeze, {}, {}, 1.f, 0.f},
        {"part of the cooldown",
         [&] { skill->UpdateAction(1.5f); },
         State::Freeze,
         {},
         {},
         1.f,
         1.5f},
        {"the cooldown out", [&] { skill->UpdateAction(0.7f); }, State::Ready, true, {}, 1.f, 2.f},
        {"ready: no timer runs", [&] { skill->UpdateAction(5.f); }, State::Ready, {}, {}, 1.f, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Available() = c.available ? !*c.available : true;
        notes.clear();
        c.act();
        EXPECT_EQ(skill->CurrentState, c.state);
        EXPECT_EQ(skill->IsReady, c.state == State::Ready);
        EXPECT_EQ(Available(), c.available.value_or(true));
        EXPECT_EQ(notes, c.notes);
        EXPECT_FLOAT_EQ(skill->CurrentSkillTime, c.skillTime);
        EXPECT_FLOAT_EQ(skill->CurrentFreezeTime, c.freezeTime);
    }
}

// With no use time the skill is in use for exactly one late update; with no cooldown the first
// late update of the cooldown makes it ready. Both gauges read full then.
TEST_F(SkillMachine, ZeroTimesLastOneLateUpdate) {
    struct Case {
        const char* name;
        float skillTime;
        float freezeTime;
        std::vector<State> afterFrames;
    };
    // Frames longer than the short use time below.
    platform::Application::SetTargetFrameRate(40);
    const Case cases[] = {
        {"no use time", 0.f, 2.f, {State::Freeze, State::Freeze}},
        {"no cooldown", 0.02f, 0.f, {State::Freeze, State::Ready}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skill->SkillTime = c.skillTime;
        skill->FreezeTime = c.freezeTime;
        skill->Init();
        EXPECT_FLOAT_EQ(skill->GetFreezeTimePassed(), 1.f);
        skill->Use();
        ASSERT_EQ(skill->CurrentState, State::Using);
        std::vector<State> seen;
        for (size_t i = 0; i < c.afterFrames.size(); ++i) {
            world.StepFrames(1);
            seen.push_back(skill->CurrentState);
        }
        EXPECT_EQ(seen, c.afterFrames);
        if (c.skillTime == 0.f) {
            EXPECT_FLOAT_EQ(skill->GetSkillTimePassed(), 1.f);
        }
        if (c.freezeTime == 0.f) {
            EXPECT_FLOAT_EQ(skill->GetFreezeTimePassed(), 1.f);
        }
    }
}

TEST_F(SkillMachine, ASkillDestroyedInUseRaisesNothing) {
    skill->Init();
    skill->Use();
    notes.clear();
    platform::Object::Destroy(skill->gameObject());
    world.StepSeconds(10.0);
    EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
