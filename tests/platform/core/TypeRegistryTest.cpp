/*
 * Checks that types describe themselves well enough to be filled from JSON, created from a type
 * description and called by name. The types below are registered with their fields; ReadAll then
 * walks the fields of an object and hands each matching JSON value to that field's reader. A
 * TableContext goes along with the read to resolve object references and to collect errors, so a
 * test can check both the values and the complaints.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Probe.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// The gap between 0 and 3 keeps a member's value apart from its place in the list of names.
enum class Mood : int { Calm = 0, Angry = 3 };
// Registration happens while this variable is initialised. The value itself is not read, hence
// maybe_unused.
[[maybe_unused]] const bool moodRegistered =
    RegisterEnum<Mood>("Tests.Mood", {{"Calm", 0}, {"Angry", 3}});

// count starts at 1, so an element whose JSON leaves it out can be told from one that was set to
// zero.
struct Inner {
    int count = 1;
    std::vector<std::string> words;
};

// Its members cover the kinds of value the tests read. The defaults matter: 7, "none" and Calm are
// what must remain after bad input.
class Fields : public Behaviour {
    PLATFORM_TYPE(Fields, Behaviour)
    bool flag = false;
    int number = 7;
    float speed = 1.f;
    std::string label = "none";
    Mood mood = Mood::Calm;
    Vector3 offset{0, 0, 0};
    Color tint{1, 1, 1, 1};
    Inner inner;
    std::vector<Inner> inners;
    std::vector<std::shared_ptr<Inner>> held;
    Ref<GameObject> target;
    AnimationCurve curve;
    // Being unset and holding an empty list are different states here, and JSON null and [] select
    // between them.
    std::optional<std::vector<Inner>> maybe;
};

// A base whose field is registered only once its derived type has been walked.
class LateBase : public Behaviour {
    PLATFORM_TYPE(LateBase, Behaviour)
    int late = 0;
};
class LateDerived : public LateBase {
    PLATFORM_TYPE(LateDerived, LateBase)
    int early = 0;
    int repeated = 0;
};

}  // namespace
}  // namespace platform::testing

PLATFORM_REGISTER(platform::testing::LateDerived, "Tests.LateDerived") {
    using D = platform::testing::LateDerived;
    // The name "early" is given twice, for two different members, and the walk must still list it
    // once.
    type.Field("early", &D::early).Field("repeated", &D::repeated).Field("early", &D::repeated);
}

PLATFORM_REGISTER(platform::testing::Inner, "Tests.Inner") {
    type.Field("count", &platform::testing::Inner::count);
    type.Field("words", &platform::testing::Inner::words);
}

PLATFORM_REGISTER(platform::testing::Fields, "Tests.Fields") {
    using F = platform::testing::Fields;
    type.Field("flag", &F::flag).Field("number", &F::number).Field("speed", &F::speed);
    type.Field("label", &F::label).Field("mood", &F::mood).Field("offset", &F::offset);
    type.Field("tint", &F::tint).Field("inner", &F::inner).Field("inners", &F::inners);
    type.Field("held", &F::held);
    type.Field("target", &F::target).Field("curve", &F::curve);
    type.Field("maybe", &F::maybe);
}

namespace platform::testing {
namespace {

// Resolves {"ref": id} against a small table; records errors.
struct TableContext : FieldContext {
    std::map<int, Object*> objects;
    std::vector<std::string> errors;
    void ResolveReference(const nlohmann::json& value, const TypeInfo&,
                          std::function<void(Object*)> assign) override {
        // For an unknown id, operator[] adds a null entry to the table, so the field is assigned
        // null without an error, just as for a value that has no "ref".
        assign(value.is_object() && value.contains("ref") ? objects[value["ref"].get<int>()]
                                                          : nullptr);
    }
    Object* Remap(Object* original) override { return original; }
    void ReportError(const std::string& message) override { errors.push_back(message); }
};

// Goes by the registered fields and not by the JSON keys: a field the JSON leaves out is not
// touched, and a key that matches no field is passed over without an error.
void ReadAll(Object& object, const nlohmann::json& values, FieldContext& context) {
    object.GetType().ForEachField(object, [&](const FieldInfo& field, void* instance) {
        auto it = values.find(field.name);
        if (it != values.end()) field.read(instance, *it, context);
    });
}

// Every field, base first, each once by its first registration under a name, as registered by
// the time of the walk.
TEST(TypeRegistry, FieldsAreWalkedBaseFirstAsRegisteredThen) {
    TestWorld world;
    auto* object = world.Create("x")->AddComponent<LateDerived>();
    auto walk = [&] {
        std::vector<std::string> names;
        object->GetType().ForEachField(
            *object, [&](const FieldInfo& field, void*) { names.push_back(field.name); });
        return names;
    };
    // LateBase is not registered yet, so its fields are missing from this walk.
    EXPECT_EQ(walk(), (std::vector<std::string>{"early", "repeated"}));
    TypeBuilder<LateBase>::Register("Tests.LateBase", [](TypeBuilder<LateBase>& type) {
        type.Field("late", &LateBase::late).Field("early", &LateBase::late);
    });
    // Repeated names are dropped within one type only. The base and the derived type each have an
    // "early", so it appears twice.
    EXPECT_EQ(walk(), (std::vector<std::string>{"late", "early", "early", "repeated"}));
}

TEST(TypeRegistry, QualifiedNamesBasesAndFactories) {
    TestWorld world;
    const TypeInfo* type = TypeRegistry::Get().FindByName("Tests.Fields");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA<Behaviour>());
    EXPECT_TRUE(type->IsA<Component>());
    EXPECT_FALSE(type->IsA<Probe>());
    GameObject* go = world.Create("x");
    Component* added = go->AddComponent(*type);
    ASSERT_NE(dynamic_cast<Fields*>(added), nullptr);
    // GameObject has a type description but is not a component, so the call answers null and logs
    // a message.
    EXPECT_EQ(go->AddComponent(TypeOf<GameObject>()), nullptr);
    EXPECT_TRUE(world.log().Contains("cannot add component"));
}

TEST(TypeRegistry, FieldsReadEveryKindAndBadValuesKeepDefaults) {
    TestWorld world;
    GameObject* go = world.Create("x");
    auto* f = go->AddComponent<Fields>();
    TableContext context;
    context.objects[5] = go;
    // tint leaves out g and b, and the second entry of inners leaves out count. The checks below
    // expect those parts to keep their default of 1.
    ReadAll(*f, nlohmann::json::parse(R"({
        "flag": true, "number": 42, "speed": 2.5, "label": "hi", "mood": "Angry",
        "offset": [1, 2, 3], "tint": {"r": 0.5, "a": 0.25},
        "inner": {"count": 3, "words": ["a", "b"]},
        "inners": [{"count": 4}, {"words": ["c"]}],
        "target": {"ref": 5}
    })"),
            context);
    EXPECT_TRUE(context.errors.empty());
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->number, 42);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_EQ(f->label, "hi");
    EXPECT_EQ(f->mood, Mood::Angry);
    EXPECT_EQ(f->offset, Vector3(1, 2, 3));
    EXPECT_EQ(f->tint, (Color{0.5f, 1, 1, 0.25f}));
    EXPECT_EQ(f->inner.count, 3);
    EXPECT_EQ(f->inner.words, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(f->inners.size(), 2u);
    EXPECT_EQ(f->inners[0].count, 4);
    EXPECT_EQ(f->inners[1].count, 1);
    EXPECT_EQ(f->target.Get(), go);

    // A new component starts from the defaults, while f already holds the values read above.
    auto* g = go->AddComponent<Fields>();
    ReadAll(
        *g,
        nlohmann::json::parse(R"({"number": "x", "mood": "Sleepy", "offset": "up", "label": 3})"),
        context);
    // Four bad values give four errors, so a failed field does not stop the others from being
    // read.
    EXPECT_EQ(context.errors.size(), 4u);
    EXPECT_EQ(g->number, 7);
    EXPECT_EQ(g->mood, Mood::Calm);
    EXPECT_EQ(g->label, "none");
}

TEST(TypeRegistry, AListOfHeldRecordsKeepsOnlyTheElementsThatAreRecords) {
    TestWorld world;
    auto* f = world.Create("x")->AddComponent<Fields>();
    TableContext context;
    // Elements 1 and 4 are the objects in this list. The empty one still counts as a record and
    // keeps count at 1, while the array is refused even though it wraps a valid record.
    ReadAll(*f, nlohmann::json::parse(R"({"held": [3, {"count": 2}, null, [{"count": 5}], {}]})"),
            context);
    ASSERT_EQ(f->held.size(), 2u);
    EXPECT_EQ(f->held[0]->count, 2);
    EXPECT_EQ(f->held[1]->count, 1);
    // The messages give positions in the JSON list, not in the shorter list that results.
    EXPECT_EQ(context.errors,
              (std::vector<std::string>{"element 0 is number, not a record: left out",
                                        "element 2 is null, not a record: left out",
                                        "element 3 is array, not a record: left out"}));
}

TEST(TypeRegistry, AnOptionalFieldReadsAsItsTypeAndNullLeavesItUnset) {
    TestWorld world;
    auto* f = world.Create("x")->AddComponent<Fields>();
    TableContext context;
    ReadAll(*f, nlohmann::json::parse(R"({"maybe": [{"count": 4}, {}]})"), context);
    ASSERT_TRUE(f->maybe);
    ASSERT_EQ(f->maybe->size(), 2u);
    EXPECT_EQ((*f->maybe)[0].count, 4);
    EXPECT_EQ((*f->maybe)[1].count, 1);
    // The field still holds two elements from the read above, so an empty result shows that
    // reading replaces the list and does not add to it.
    ReadAll(*f, nlohmann::json::parse(R"({"maybe": []})"), context);
    ASSERT_TRUE(f->maybe) << "an empty list is set";
    EXPECT_TRUE(f->maybe->empty());
    ReadAll(*f, nlohmann::json::parse(R"({"maybe": null})"), context);
    EXPECT_FALSE(f->maybe);
    EXPECT_TRUE(context.errors.empty());
}

TEST(TypeRegistry, CurvesReadAsKeyListsOrWithWrapModes) {
    TestWorld world;
    auto* f = world.Create("x")->AddComponent<Fields>();
    TableContext context;
    ReadAll(*f, nlohmann::json::parse(R"({"curve": [{"time": 1, "value": 2}, {"time": 0}]})"),
            context);
    EXPECT_TRUE(context.errors.empty());
    ASSERT_EQ(f->curve.Length(), 2);
    // The JSON gives time 1 before time 0, so the keys must have been put in time order.
    EXPECT_FLOAT_EQ(f->curve.Keys()[0].time, 0.f);
    EXPECT_FLOAT_EQ(f->curve.Evaluate(1.f), 2.f);

    ReadAll(*f,
            nlohmann::json::parse(R"({"curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1},
        {"time": 1, "value": 1, "inTangent": 1}], "postWrapMode": "Loop"}})"),
            context);
    EXPECT_TRUE(context.errors.empty());
    EXPECT_EQ(f->curve.PostWrapMode(), WrapMode::Loop);
    // With both tangents at 1 the curve is the straight line value = time. Looping takes 1.25 back
    // to 0.25, where the value is 0.25.
    EXPECT_NEAR(f->curve.Evaluate(1.25f), 0.25f, 1e-5f);

    const AnimationCurve kept = f->curve;
    for (const char* bad :
         {R"({"curve": 3})", R"({"curve": [{"time": "a"}]})", R"({"curve": {"keys": [1]}})",
          R"({"curve": {"preWrapMode": "Odd"}})"}) {
        // Cleared on each round so that the count of one belongs to this input alone.
        context.errors.clear();
        ReadAll(*f, nlohmann::json::parse(bad), context);
        EXPECT_EQ(context.errors.size(), 1u) << bad;
    }
    EXPECT_EQ(f->curve.Length(), kept.Length());
}

TEST(TypeRegistry, EnumsKeepMemberNamesAndMethodsAreCallableByName) {
    EXPECT_EQ(EnumName(Mood::Angry), "Angry");
    // No member has the value 9, so the number itself is given as text.
    EXPECT_EQ(EnumName(static_cast<Mood>(9)), "9");
    EXPECT_EQ(EnumParse<Mood>("Calm"), Mood::Calm);
    // Letter case counts in parsing, so this answers with no value.
    EXPECT_FALSE(EnumParse<Mood>("calm"));

    TestWorld world;
    GameObject* go = world.Create("m");
    go->AddComponent<Probe>();
    // The list is shared by the whole process. Clearing it here leaves only what the SendMessage
    // calls below record.
    Probe::Calls().clear();
    EXPECT_TRUE(go->SendMessage("Say", std::string("hello")));
    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_FALSE(go->SendMessage("Nothing"));
    EXPECT_EQ(Probe::Calls(), (std::vector<std::string>{"m.Say:hello", "m.Ping"}));
}

}  // namespace
}  // namespace platform::testing
