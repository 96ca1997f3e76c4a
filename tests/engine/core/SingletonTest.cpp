/*
 * Checks how singletons are found, created, replaced and lost through their static Instance()
 * reads. Two helper types take part: one reads singletons from inside its own Awake, the other
 * derives from GameManager and takes its place. They are registered at global scope, between the
 * two namespace blocks. The tests run on RegistryFixture, whose world supplies objects, scenes and
 * a log, and they clear that log where the messages of one read must be told from those of an
 * earlier one.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "engine/core/RegistryFixture.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace PlexaRunnerEngine::testing {

// Reads its own instance and another singleton's while it is being created.
class ReentrantManager : public Singleton<ReentrantManager> {
    PLATFORM_TYPE(ReentrantManager, Singleton<ReentrantManager>)

    void Awake() override {
        // The base step comes first, so that both reads below meet an instance that has been
        // through it.
        Singleton::Awake();
        // The outer Instance() call that is creating this component has not returned yet, so this
        // read must hand back the same object without waiting for that call or making a second
        // one.
        seenSelf = Instance();
        seenOther = LevelManager::Instance();
    }

    // Null means that Awake did not run or that its read gave nothing, and the test tells both
    // from a real instance.
    ReentrantManager* seenSelf = nullptr;
    LevelManager* seenOther = nullptr;
};

// A game specialisation of the framework's registry, as the game derives its own.
class SpecialGameManager : public GameManager {
    PLATFORM_TYPE(SpecialGameManager, GameManager)

    static SpecialGameManager* Instance() { return TakeOver<SpecialGameManager>(); }
    // Moves state from the replaced instance to its successor. Only the game mode is copied, so
    // anything else that must outlive a takeover has to be added to the callback.
    static void RestoreFromPreviousInstance(SpecialGameManager* successor) {
        RetirePreviousInstances(successor, [successor](GameManager& previous) {
            successor->SetCurrentGameMode(previous.CurrentGameMode());
        });
    }
};

}  // namespace PlexaRunnerEngine::testing

PLATFORM_REGISTER(PlexaRunnerEngine::testing::ReentrantManager, "Tests.ReentrantManager") {}
// Objects made for a singleton are named after this registered string and not after the C++ type,
// which is why the takeover test expects "(s) Tests.SpecialGameManager".
PLATFORM_REGISTER(PlexaRunnerEngine::testing::SpecialGameManager, "Tests.SpecialGameManager") {}

namespace PlexaRunnerEngine::testing {
namespace {

using platform::GameObject;
using platform::Object;
using platform::World;

using SingletonTest = RegistryFixture;

// Keeps the order in which the world lists its roots, because the caller compares positions as
// well as names.
std::vector<std::string> KeptRootNames(World& world) {
    std::vector<std::string> names;
    for (GameObject* root : world.RootObjects(World::kKeptScene)) names.push_back(root->name());
    return names;
}

TEST_F(SingletonTest, FirstReadCreatesItsObjectUnderTheKeptContainer) {
    // This object enters the kept scene before the container exists. The container is still
    // expected first in the list, so it must move to the front and not just be appended.
    GameObject* earlier = world.Create("Earlier");
    Object::DontDestroyOnLoad(earlier);

    LevelManager* levels = LevelManager::Instance();

    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->gameObject()->name(), "(s) PlexaRunnerEngine.LevelManager");
    EXPECT_EQ(KeptRootNames(world.world()), (std::vector<std::string>{"_Singletons", "Earlier"}));
    EXPECT_EQ(levels->transform()->parent()->gameObject()->name(), "_Singletons");
    EXPECT_TRUE(world.log().Contains("[Singleton] An instance of PlexaRunnerEngine.LevelManager"));

    // With the creation message gone, an empty log proves that the second read took the existing
    // instance without searching aloud or creating.
    world.log().Clear();
    EXPECT_EQ(LevelManager::Instance(), levels);
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST_F(SingletonTest, LaterTypesShareTheContainer) {
    LevelManager* levels = LevelManager::Instance();
    ModulesManager* modules = ModulesManager::Instance();

    // A single match shows that the second type found the first one's container.
    EXPECT_EQ(world.world().FindByName("_Singletons", true).size(), 1u);
    EXPECT_EQ(modules->transform()->parent(), levels->transform()->parent());
    EXPECT_EQ(modules->gameObject()->name(), "(s) PlexaRunnerEngine.ModulesManager");
}

TEST_F(SingletonTest, CreatedInstancesSurviveSceneLoads) {
    LevelManager* levels = LevelManager::Instance();
    // The instance hangs below the container in the kept scene, so unloading the active scene does
    // not take it along.
    world.world().UnloadScene(world.world().activeScene());

    EXPECT_EQ(LevelManager::Instance(), levels);
}

TEST_F(SingletonTest, AnInstanceTheSceneHoldsIsUsedWhereItIs) {
    auto* held = world.Create("Scene levels")->AddComponent<LevelManager>();

    EXPECT_EQ(LevelManager::Instance(), held);
    EXPECT_TRUE(world.log().Contains("[Singleton] Using instance already created: Scene levels"));
    // Nothing had to be created, so no container was made either.
    EXPECT_EQ(GameObject::Find("_Singletons"), nullptr);
}

TEST_F(SingletonTest, TwoInstancesInTheSceneAreAnErrorAndTheFirstIsUsed) {
    auto* first = world.Create("first")->AddComponent<LevelManager>();
    world.Create("second")->AddComponent<LevelManager>();

    EXPECT_EQ(LevelManager::Instance(), first);
    // The message is matched literally, including the two spaces before the dash.
    EXPECT_TRUE(world.log().Contains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it."));
    // The surplus instance is reported but left alive.
    EXPECT_EQ(world.world().FindObjectsOfType<LevelManager>().size(), 2u);
}

TEST_F(SingletonTest, AfterAnInstanceIsDestroyedOneReadIsEmptyAndTheNextCreates) {
    // The inner read creates the instance, and DestroyImmediate removes it before the next
    // statement, so the following read already sees the loss.
    Object::DestroyImmediate(LevelManager::Instance()->gameObject());
    world.log().Clear();

    EXPECT_EQ(LevelManager::Instance(), nullptr);
    EXPECT_TRUE(world.log().Contains(
        "[Singleton] Instance 'PlexaRunnerEngine.LevelManager' already destroyed on application "
        "quit. Won't create again - returning null."));

    // The null answer is given once. Code that reads straight after a destruction must cope with
    // it, and the read after that starts afresh.
    LevelManager* recreated = LevelManager::Instance();
    ASSERT_NE(recreated, nullptr);
    EXPECT_EQ(recreated->gameObject()->name(), "(s) PlexaRunnerEngine.LevelManager");
}

TEST_F(SingletonTest, AfterAnInstanceIsDestroyedOneStillInTheSceneIsAdopted) {
    auto* first = world.Create("first")->AddComponent<LevelManager>();
    auto* second = world.Create("second")->AddComponent<LevelManager>();
    // Destroys the component and not its object. The other instance stays in the scene for the
    // next read to find.
    Object::DestroyImmediate(first);
    world.log().Clear();

    // The scene is searched before null is returned, so the warning appears here together with a
    // usable instance.
    EXPECT_EQ(LevelManager::Instance(), second);
    EXPECT_TRUE(world.log().Contains("already destroyed on application quit"));
    EXPECT_EQ(GameObject::Find("_Singletons"), nullptr);
    // Only a new instance clears the flag, so every read warns while the adopted one lives.
    world.log().Clear();
    EXPECT_EQ(LevelManager::Instance(), second);
    EXPECT_TRUE(world.log().Contains("already destroyed on application quit"));

    // With the adopted instance gone as well, nothing is left to find and the read gives null
    // again.
    Object::DestroyImmediate(second);
    EXPECT_EQ(LevelManager::Instance(), nullptr);
}

TEST_F(SingletonTest, ReadsDuringCreationDoNotDeadlock) {
    ReentrantManager* manager = ReentrantManager::Instance();

    EXPECT_EQ(manager->seenSelf, manager);
    ASSERT_NE(manager->seenOther, nullptr);
    // The singleton created by the nested read is the lasting one, since a later read from outside
    // returns the same object.
    EXPECT_EQ(manager->seenOther, LevelManager::Instance());
}

TEST_F(SingletonTest, ASpecialisationTakesOverTheFrameworkInstance) {
    auto* mode = world.Create("Mode")->AddComponent<GameMode>();
    GameManager* framework = GameManager::Instance();
    // Asserted before the takeover, because the mode found on the successor proves a copy only if
    // the old instance held it.
    ASSERT_EQ(framework->CurrentGameMode(), mode);

    // This read does the takeover: it adds the new component to the framework's object, disables
    // the old one without removing it and renames the object.
    SpecialGameManager* special = SpecialGameManager::Instance();

    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->gameObject(), framework->gameObject());
    EXPECT_EQ(special->gameObject()->GetComponents<GameManager>(),
              (std::vector<GameManager*>{framework, special}));
    EXPECT_FALSE(framework->enabled());
    EXPECT_TRUE(special->enabled());
    EXPECT_EQ(special->gameObject()->name(), "(s) Tests.SpecialGameManager");
    EXPECT_EQ(special->CurrentGameMode(), mode);
    // Reads through the base type must follow the replacement, or framework code would go on using
    // the disabled instance.
    EXPECT_EQ(GameManager::Instance(), special);
    EXPECT_EQ(SpecialGameManager::Instance(), special);
    // Still two, so the repeated reads above did not add another successor.
    EXPECT_EQ(special->gameObject()->GetComponents<GameManager>().size(), 2u);
}

TEST_F(SingletonTest, ASpecialisationAlreadyInTheSceneIsTakenAsItIs) {
    auto* special = world.Create("Registry")->AddComponent<SpecialGameManager>();

    EXPECT_EQ(SpecialGameManager::Instance(), special);
    // An adopted object keeps its name, unlike one that went through a takeover.
    EXPECT_EQ(special->gameObject()->name(), "Registry");
    EXPECT_EQ(special->gameObject()->GetComponents<GameManager>().size(), 1u);
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
