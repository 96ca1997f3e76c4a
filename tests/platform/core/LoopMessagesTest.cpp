#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

using Heard = std::vector<std::string>;

Heard& HeardMessages() {
    static Heard heard;
    return heard;
}

void Hear(const Component& c, const char* message) {
    HeardMessages().push_back(c.name() + "." + message);
}

// Component shapes the frame loop must not mistake for ones that take no per-frame message.
class LateOnly : public Behaviour {
    PLATFORM_TYPE(LateOnly, Behaviour)
    void LateUpdate() override { Hear(*this, "LateUpdate"); }
};

class PrivateUpdate : public Behaviour {
    PLATFORM_TYPE(PrivateUpdate, Behaviour)

  private:
    void Update() override { Hear(*this, "Update"); }
};

// Declares nothing of its own: its base's Update is its own.
class InheritedUpdate : public LateOnly {
    PLATFORM_TYPE(InheritedUpdate, LateOnly)
};

// No type macro: the registry knows it only as its base.
class BareFixedUpdate : public Behaviour {
  public:
    void FixedUpdate() override { Hear(*this, "FixedUpdate"); }
};

class GuiOnly : public Behaviour {
    PLATFORM_TYPE(GuiOnly, Behaviour)
    void OnGUI() override { Hear(*this, "OnGUI"); }
    void Update() override { Hear(*this, "Update"); }
};

// Takes no per-frame message at all.
class Silent : public Behaviour {
    PLATFORM_TYPE(Silent, Behaviour)
    void OnApplicationQuit() override { Hear(*this, "Quit"); }
};

}  // namespace platform::testing

PLATFORM_REGISTER(platform::testing::GuiOnly, "Tests.GuiOnly") {}
PLATFORM_REGISTER(platform::testing::Silent, "Tests.Silent") {}

namespace platform::testing {
namespace {

Heard Take() {
    Heard out = HeardMessages();
    HeardMessages().clear();
    return out;
}

bool Listed(World& world, LoopMessage message, const Component* c) {
    const auto& list = world.LoopList(message);
    return std::find(list.begin(), list.end(), c) != list.end();
}

TEST(LoopMessages, EveryOverrideIsCalledInEnableOrderWhateverTheTypeLooksLike) {
    TestWorld world;
    world.Create("late")->AddComponent<LateOnly>();
    world.Create("private")->AddComponent<PrivateUpdate>();
    world.Create("inherited")->AddComponent<InheritedUpdate>();
    world.Create("bare")->AddComponent<BareFixedUpdate>();
    // By registered type, as templates and copies make them.
    GameObject* made = world.Instantiate(R"({"name": "made",
      "components": [{"type": "Tests.GuiOnly"}, {"type": "Tests.Silent"}]})");
    made->SetName("made");
    Object::Instantiate(made)->SetName("copy");
    world.StepFrames(1);
    Take();
    world.StepFrames(1);
    Heard frame = Take();
    std::erase(frame, "bare.FixedUpdate");  // as many as the frame has fixed steps
    EXPECT_EQ(frame, (Heard{"private.Update", "made.Update", "copy.Update", "late.LateUpdate",
                            "inherited.LateUpdate", "made.OnGUI", "copy.OnGUI"}));
    world.StepSeconds(0.1);
    EXPECT_NE(std::find(HeardMessages().begin(), HeardMessages().end(), "bare.FixedUpdate"),
              HeardMessages().end());
    world.Quit();
    EXPECT_EQ(HeardMessages().back(), "copy.Quit");
    HeardMessages().clear();
}

TEST(LoopMessages, AComponentWithoutPerFrameMessagesIsListedOnlyForTheRareOnes) {
    TestWorld world;
    GameObject* object = world.Create("object");
    auto* silent = object->AddComponent<Silent>();
    auto* gui = object->AddComponent<GuiOnly>();
    for (LoopMessage m : {LoopMessage::FixedUpdate, LoopMessage::Update, LoopMessage::LateUpdate,
                          LoopMessage::OnGUI}) {
        SCOPED_TRACE(int(m));
        EXPECT_FALSE(Listed(world.world(), m, silent));
    }
    EXPECT_TRUE(Listed(world.world(), LoopMessage::Any, silent));
    EXPECT_TRUE(Listed(world.world(), LoopMessage::OnGUI, gui));
    EXPECT_FALSE(Listed(world.world(), LoopMessage::LateUpdate, gui));
    // Leaving and coming back puts it at the end of each of its lists, as when first enabled.
    world.Create("later")->AddComponent<GuiOnly>();
    gui->SetEnabled(false);
    world.StepFrames(1);
    EXPECT_FALSE(Listed(world.world(), LoopMessage::Any, gui));
    gui->SetEnabled(true);
    Take();
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Heard{"later.Update", "object.Update", "later.OnGUI", "object.OnGUI"}));
}

}  // namespace
}  // namespace platform::testing
