#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// A headless gameplay stretch: a floor of box pieces under the lanes at x 4.5, 7.5 and 10.5,
// walls on layer "Obstacle" beside the outer lanes, the packaged hero and main camera, and a
// record of every hero state that starts and finishes.
class HeroTrack {
  public:
    // Floor pieces of 20 units from z = -10 up to `length`; walls along the same stretch. Over
    // the packaged resources, or a folder of the test's own.
    explicit HeroTrack(float length = 400.f, std::filesystem::path resources = {});
    ~HeroTrack();

    platform::testing::TestWorld world;
    VortaPlayerController* hero = nullptr;
    PlexaRunnerEngine::FollowTarget* camera = nullptr;
    std::vector<int> started;
    std::vector<int> finished;

    // A track object: a box collider of `size` at `centre`, with its configuration.
    PlexaRunnerEngine::ModuleObject* AddObject(const std::string& name,
                                               PlexaRunnerEngine::ModuleObjectType type,
                                               platform::Vector3 centre, platform::Vector3 size,
                                               const std::string& layer = "Default");
    // An enemy (or another destructible object) standing at `at` on layer "Enemy", with its
    // attack point half a unit up.
    template <class T>
    T* AddEnemy(const std::string& name, platform::Vector3 at) {
        platform::GameObject* object = world.Create(name);
        object->SetLayer(platform::LayerMask::NameToLayer("Enemy"));
        object->transform()->SetPosition(at);
        object->AddComponent<platform::BoxCollider>();
        auto* config = object->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
        config->ObjectType = int(PlexaRunnerEngine::ModuleObjectType::Enemy);
        auto* enemy = object->AddComponent<T>();
        enemy->Config = config;
        enemy->AttackPosition = world.Create("AttackPoint", object)->transform();
        enemy->AttackPosition->SetLocalPosition({0.f, 0.5f, 0.f});
        return enemy;
    }
    // An enemy laid out as the enemies' templates are: its root 1.5 left of the centre of the
    // lane at `laneCentre`, its collider and attack point on that centre.
    template <class T>
    T* AddLaneEnemy(const std::string& name, platform::Vector3 laneCentre) {
        T* enemy = AddEnemy<T>(name, laneCentre - platform::Vector3(kEnemyRootOffset, 0.f, 0.f));
        enemy->template GetComponent<platform::BoxCollider>()->SetCenter(
            {kEnemyRootOffset, 0.f, 0.f});
        enemy->AttackPosition->SetLocalPosition({kEnemyRootOffset, 0.f, 0.f});
        return enemy;
    }
    PlexaRunnerEngine::CollisionConfig* ConfigOf(PlexaRunnerEngine::ModuleObject* object) const;
    // A state template of the test's own: a run state class carrying `id`, so that a change
    // to an id the packaged hero has no state for can be seen.
    void AddStateTemplate(int id, bool exclusive = true,
                          const std::string& type = "Vorta.VortaRunPlayerState",
                          const std::string& fields = "");
    // Drops the packaged templates of that id, so that the test's own are the only ones.
    void RemoveStateTemplates(int id);
    // Builds the hero at (x, standing height, z) and initialises him.
    void SpawnHero(float x = 7.5f, float z = 0.f);
    PlexaRunnerEngine::PlayerState* Current() const { return hero->CurrentState(); }
    int CurrentId() const { return Current() ? Current()->Id : -1; }
    platform::Vector3 HeroPosition() const;
    void Swipe(const std::string& direction);

    static constexpr float kStandingY = 1.08f;
    static constexpr float kEnemyRootOffset = 1.5f;

  private:
    platform::GameObject* heroTemplate_ = nullptr;
    int startedToken_ = 0;
    int finishedToken_ = 0;
};

}  // namespace Vorta::testing
