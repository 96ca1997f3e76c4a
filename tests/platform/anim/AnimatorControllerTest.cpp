/*
 * Loads controller files from the test data and checks the parameters, layers, states, transitions
 * and listeners built from them, along with the messages logged for what was refused. The
 * fixture's world supplies both the resource root and the log that the tests search. Two tests go
 * past loading: one evaluates conditions against parameters built in memory, and one fills an
 * Animator's fields from JSON through its type information, then steps the world to see the
 * controller play.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/StateRecorder.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// The world is rooted at the anim test data, so a path such as "Animators/Runner" is looked up
// below it. GoogleTest builds a new fixture for each test, which keeps one test's messages out of
// another's checks.
class AnimatorControllerTest : public ::testing::Test {
  protected:
    AnimatorControllerTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "anim") {}

    // Both at() calls throw on an empty list, so a file that lost its layer or state fails the
    // test. The controller itself must not be null.
    const AnimatorState& FirstState(AnimatorController* controller) {
        return *controller->layers().at(0).states.at(0);
    }

    TestWorld world;
};

TEST_F(AnimatorControllerTest, ReadsParametersLayersStatesAndTransitions) {
    auto* controller = Resources::Load<AnimatorController>("Animators/Runner");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parameters().size(), 6u);
    // FindParameter returns an index into parameters(), not the parameter itself.
    const auto& grounded = controller->parameters()[controller->FindParameter("Grounded")];
    EXPECT_EQ(grounded.type, Type::Bool);
    // Defaults are held as numbers whatever the type, so a Bool that starts true reads 1.0.
    EXPECT_EQ(grounded.defaultValue, 1.0);
    ASSERT_EQ(controller->layers().size(), 2u);
    const AnimatorControllerLayer& base = controller->layers()[0];
    EXPECT_EQ(base.states[base.defaultState]->name, "Run");
    const AnimatorState& run = *base.states[base.FindState("Run")];
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.events[0].time, 0.25f);  // sorted by time
    // The argument is a variant: std::get throws unless the event's argument was read as an int.
    EXPECT_EQ(std::get<int>(run.events[0].argument), 1);
    ASSERT_EQ(run.behaviours.size(), 1u);
    // Casting to a reference throws if the listener was built as another type; the label shows
    // that its authored fields were filled in too.
    EXPECT_EQ(dynamic_cast<StateRecorder&>(*run.behaviours[0]).label, "run");
    ASSERT_EQ(run.transitions.size(), 2u);
    EXPECT_EQ(run.transitions[1].conditions[0].mode, Mode::Equals);
    EXPECT_EQ(base.anyStateTransitions.size(), 1u);
    EXPECT_EQ(controller->layers()[1].defaultWeight, 0.25f);
    EXPECT_FALSE(world.log().Contains("[AnimatorController]"));
}

// Each row pairs a file with one message it must log. Only a file that is not a JSON object yields
// no controller; a fault further in is logged with its layer and state, and loading goes on.
TEST_F(AnimatorControllerTest, BadFilesAreLoggedWithTheFileName) {
    struct Case {
        const char* file;
        std::string logged;
        bool loads;
    };
    const std::string idle = "layer \"Base Layer\", state \"Idle\"";
    // BadValue has three rows because one file must log three separate faults: the first bad field
    // does not end the reading of the others.
    const Case cases[] = {
        {"NotJson", "not JSON", false},
        {"NotObject", "not a JSON object", false},
        {"UnknownState", idle + ", transition to \"Nowhere\": unknown state \"Nowhere\" (skipped)",
         true},
        {"UnknownListener",
         idle + ", listener \"Tests.NoSuchListener\": unknown listener type (skipped)", true},
        {"NeverWaits", idle + ", transition to \"Other\": no conditions and no exit time", true},
        {"WrongMode",
         idle + ", transition to \"Other\", condition on \"Speed\": mode Equals does not apply "
                "to a Float parameter",
         true},
        {"BadValue", idle + ": \"length\": expected a number", true},
        {"BadValue", idle + ", listener \"Tests.StateRecorder\": field \"label\": expected a text",
         true},
        {"BadValue", idle + ", listener \"Tests.StateRecorder\": no field \"colour\"", true},
    };
    for (const Case& c : cases) {
        // Resources take the path without an extension, while the message adds it:
        // "Animators/BadValue" is logged as "Animators/BadValue.json".
        const std::string path = std::string("Animators/") + c.file;
        auto* controller = Resources::Load<AnimatorController>(path);
        EXPECT_EQ(controller != nullptr, c.loads) << c.file;
        EXPECT_TRUE(world.log().Contains("[AnimatorController] " + path + ".json: " + c.logged))
            << c.file << ": " << c.logged;
    }
}

TEST_F(AnimatorControllerTest, WhatIsWrongIsLeftOutAndTheRestLoads) {
    // Only the faulty entry goes: one transition remains here beside the skipped one, and likewise
    // one listener in the next file.
    EXPECT_EQ(FirstState(Resources::Load<AnimatorController>("Animators/UnknownState"))
                  .transitions.size(),
              1u);
    EXPECT_EQ(FirstState(Resources::Load<AnimatorController>("Animators/UnknownListener"))
                  .behaviours.size(),
              1u);
    EXPECT_TRUE(FirstState(Resources::Load<AnimatorController>("Animators/NeverWaits"))
                    .transitions.empty());
    const AnimatorState& bad =
        FirstState(Resources::Load<AnimatorController>("Animators/BadValue"));
    // A refused length leaves the state with 1, and the listener stays in the list although its
    // fields were refused.
    EXPECT_EQ(bad.length, 1.f);
    EXPECT_EQ(dynamic_cast<StateRecorder&>(*bad.behaviours.at(0)).label, "");
}

TEST_F(AnimatorControllerTest, AControllerStartsFromItsBaseAndAddsItsOwn) {
    auto* controller = Resources::Load<AnimatorController>("Animators/RunnerWithAim");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parameters().size(), 7u);  // the base's six and its own trigger
    // RunnerWithAim declares Grounded again; the repeat is skipped, so the base's default of true
    // stands.
    EXPECT_EQ(controller->parameters()[controller->FindParameter("Grounded")].defaultValue, 1.0);
    // The base's two layers come first and keep indices 0 and 1; the added one follows at 2.
    ASSERT_EQ(controller->layers().size(), 3u);
    EXPECT_EQ(controller->layers()[0].name, "Base Layer");
    EXPECT_EQ(controller->layers()[2].name, "Aim");
    EXPECT_TRUE(
        world.log().Contains("[AnimatorController] Animators/RunnerWithAim.json: "
                             "parameter \"Grounded\": repeated (skipped)"));

    // A base that cannot be found costs only what it would have brought: the controller still
    // loads with its own layer.
    auto* orphan = Resources::Load<AnimatorController>("Animators/MissingBase");
    ASSERT_NE(orphan, nullptr);
    ASSERT_EQ(orphan->layers().size(), 1u);
    EXPECT_EQ(orphan->layers()[0].name, "Aim");
    EXPECT_TRUE(
        world.log().Contains("[AnimatorController] Animators/MissingBase.json: no "
                             "controller at the base \"Animators/Nowhere\""));
}

TEST_F(AnimatorControllerTest, AMissingFileIsLogged) {
    EXPECT_EQ(Resources::Load<AnimatorController>("Animators/Missing"), nullptr);
    EXPECT_TRUE(
        world.log().Contains("[AnimatorController] no controller file at Animators/Missing"));
}

TEST_F(AnimatorControllerTest, ConditionsCompareAsTheirModeSays) {
    const std::vector<AnimatorControllerParameter> definitions = {
        {"flag", Type::Bool, 0.0}, {"count", Type::Int, 0.0}, {"pace", Type::Float, 0.0}};
    struct Case {
        int parameter;
        double value;
        Mode mode;
        float threshold;
        bool holds;
    };
    // The first number in a row is an index into definitions. The rows at the threshold itself
    // show that Greater and Less are strict. Their 0.6f suffix matters: 0.6f is about 0.60000002,
    // so a plain double 0.6 would lie just below the threshold and Less could hold.
    const Case cases[] = {
        {0, 1, Mode::If, 0, true},
        {0, 0, Mode::If, 0, false},
        {0, 0, Mode::IfNot, 0, true},
        {1, 3, Mode::Equals, 3, true},
        {1, 2, Mode::Equals, 3, false},
        {1, 2, Mode::NotEqual, 3, true},
        {1, 4, Mode::Greater, 3, true},
        {1, 3, Mode::Greater, 3, false},
        {2, 0.5f, Mode::Less, 0.6f, true},
        {2, 0.6f, Mode::Less, 0.6f, false},
        {2, 0.7f, Mode::Greater, 0.6f, true},
    };
    for (const Case& c : cases) {
        AnimatorParameters parameters;
        // Must come before Set, whose index refers to the list installed here.
        parameters.Reset(definitions);
        parameters.Set(c.parameter, c.value);
        EXPECT_EQ(parameters.Hold({AnimatorCondition{c.mode, c.parameter, c.threshold}}), c.holds)
            << definitions[c.parameter].name << " " << c.value << " mode " << int(c.mode);
    }
}

// A template or scene names the controller by path: {"asset": "Animators/Runner"}.
struct AssetContext : FieldContext {
    // Looks the asset up by path and hands it over at once, before returning. The expected type
    // comes from the field being read.
    void ResolveReference(const nlohmann::json& value, const TypeInfo& expected,
                          std::function<void(Object*)> assign) override {
        assign(Resources::LoadAsset(expected, value.at("asset").get<std::string>()));
    }
    // Nothing is cloned in this test, so a reference stays as it is.
    Object* Remap(Object* original) override { return original; }
    // Messages are dropped here; a field that could not be read shows up in the expectations on
    // the animator instead.
    void ReportError(const std::string&) override {}
};

TEST_F(AnimatorControllerTest, AnAnimatorsFieldsNameItsControllerAsAnAsset) {
    GameObject* go = world.Create("a");
    auto* animator = go->AddComponent<Animator>();
    const nlohmann::json values = {
        {"controller", {{"asset", "Animators/Runner"}}}, {"speed", 2.0}, {"applyRootMotion", true}};
    AssetContext context;
    // Visits the animator's registered fields and reads just those named in values, leaving the
    // rest at their defaults.
    animator->GetType().ForEachField(*animator, [&](const FieldInfo& field, void* instance) {
        if (values.contains(field.name)) field.read(instance, values[field.name], context);
    });
    // Compares pointers, so this also needs two loads of one path to give the same object.
    EXPECT_EQ(animator->runtimeAnimatorController(),
              Resources::Load<AnimatorController>("Animators/Runner"));
    EXPECT_EQ(animator->speed(), 2.f);
    EXPECT_TRUE(animator->applyRootMotion());
    // One step is enough to show that a controller assigned through a field really plays, from its
    // default state.
    world.StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

}  // namespace
}  // namespace platform::testing
