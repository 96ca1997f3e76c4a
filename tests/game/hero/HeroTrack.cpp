/*
 * Builds the small world in which the hero tests run and offers the helpers that change it. The
 * constructor lays the floor and walls, starts recording state events and loads the hero's
 * template without spawning him. Tests may then edit the state templates, and SpawnHero makes the
 * hero from the result; until that call hero is null, and the helpers that read him must not be
 * used. Gestures go through the input manager's static events, so they reach whatever hero is
 * listening and not just this track's.
 */
#include "game/hero/HeroTrack.h"

#include <utility>

#include "PlexaRunnerEngine/hero/PlayerStatesFactory.h"
#include "PlexaRunnerEngine/input/InputManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace Vorta::testing {

using PlexaRunnerEngine::InputManager;
using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::ModuleObjectType;
using PlexaRunnerEngine::PlayerState;

// With the default length of 400 the loop places 21 pieces, centred on z 0 to 400, so the floor
// runs from -10 to 410. The layer names are set first because AddObject looks a wall's layer up by
// name.
HeroTrack::HeroTrack(float length, std::filesystem::path resources) : world(std::move(resources)) {
    platform::Application::SetTargetFrameRate(40);
    platform::LayerMask::SetLayerName(8, "Obstacle");
    platform::LayerMask::SetLayerName(9, "Enemy");
    for (float z = 0.f; z < length + 10.f; z += 20.f) {
        auto* floor =
            AddObject("Floor", ModuleObjectType::Floor, {7.5f, -0.5f, z}, {9.f, 1.f, 20.f});
        floor->DisableColliderOnCollide = false;
        for (float x : {2.5f, 12.5f}) {
            // One unit wide, so the inner faces stand at x 3 and 12, flush with the floor's edges,
            // and the walls rise from y 0 to 4.
            auto* wall = AddObject("Wall", ModuleObjectType::Wall, {x, 2.f, z}, {1.f, 4.f, 20.f},
                                   "Obstacle");
            wall->DisableColliderOnCollide = false;
            wall->Config->IsBlockingModuleObject = true;
            ConfigOf(wall)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Block;
        }
    }
    startedToken_ = PlayerState::OnPlayerStateStarted.Subscribe(
        [this](PlayerState* state) { started.push_back(state->Id); });
    finishedToken_ = PlayerState::OnPlayerStateFinished.Subscribe(
        [this](PlayerState* state) { finished.push_back(state->Id); });
    // Kept as a template so that its state list can still be changed; the camera is instantiated
    // at once and gets its target in SpawnHero.
    heroTemplate_ = platform::Resources::LoadTemplate("Hero/Hero");
    auto* cameraObject =
        platform::Object::Instantiate(platform::Resources::LoadTemplate("Hero/MainCamera"));
    camera = cameraObject->GetComponent<PlexaRunnerEngine::FollowTarget>();
}

// The events are static and outlive the track. Unsubscribing here, before the members are
// destroyed, keeps states that finish during the world's teardown from writing to vectors that are
// already gone.
HeroTrack::~HeroTrack() {
    PlayerState::OnPlayerStateStarted.Unsubscribe(startedToken_);
    PlayerState::OnPlayerStateFinished.Unsubscribe(finishedToken_);
}

ModuleObject* HeroTrack::AddObject(const std::string& name, ModuleObjectType type,
                                   platform::Vector3 centre, platform::Vector3 size,
                                   const std::string& layer) {
    platform::GameObject* object = world.Create(name);
    object->SetLayer(platform::LayerMask::NameToLayer(layer));
    object->transform()->SetPosition(centre);
    object->AddComponent<platform::BoxCollider>()->SetSize(size);
    auto* config = object->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
    config->ObjectType = int(type);
    auto* collision = object->AddComponent<PlexaRunnerEngine::CollisionConfig>();
    auto* moduleObject = object->AddComponent<ModuleObject>();
    moduleObject->Config = config;
    moduleObject->CollisionConfig = collision;
    return moduleObject;
}

PlexaRunnerEngine::CollisionConfig* HeroTrack::ConfigOf(ModuleObject* object) const {
    return object->CollisionConfig.Get();
}

// Writes the template as JSON and appends it to the hero template's list, so call it before
// SpawnHero. For id 20 the object is named State20 and its copies State20(Clone). The text in
// fields is pasted in after a comma, so it must hold complete JSON members without outer braces.
void HeroTrack::AddStateTemplate(int id, bool exclusive, const std::string& type,
                                 const std::string& fields) {
    const std::string json = R"({"name": "State)" + std::to_string(id) + R"(", "components": [
        {"type": "Vorta.VortaPlayerStateConfig", "id": 1, "fields": {"IsExclusiveState": )" +
                             (exclusive ? "true" : "false") + R"(}},
        {"type": ")" + type + R"(", "fields": {"Id": )" +
                             std::to_string(id) + R"(, "StateConfig": {"ref": 1})" +
                             (fields.empty() ? "" : ", " + fields) + "}}]}";
    auto* stateTemplate = world.LoadTemplate(json)->GetComponent<PlayerState>();
    heroTemplate_->GetComponent<PlexaRunnerEngine::PlayerStatesFactory>()
        ->PlayerStateList.emplace_back(stateTemplate);
}

void HeroTrack::RemoveStateTemplates(int id) {
    auto& list =
        heroTemplate_->GetComponent<PlexaRunnerEngine::PlayerStatesFactory>()->PlayerStateList;
    // Empty entries are left in place, as they have no id to compare.
    std::erase_if(
        list, [id](const auto& stateTemplate) { return stateTemplate && stateTemplate->Id == id; });
}

// The position and the camera's target are set before Init, so the hero is already in place when
// his first state starts. A second call points hero at the new one and leaves the earlier object
// in the world.
void HeroTrack::SpawnHero(float x, float z) {
    auto* heroObject = platform::Object::Instantiate(heroTemplate_);
    heroObject->transform()->SetPosition({x, kStandingY, z});
    hero = heroObject->GetComponent<VortaPlayerController>();
    camera->Target = heroObject;
    hero->Init(false);
}

platform::Vector3 HeroTrack::HeroPosition() const {
    return hero->transform()->position();
}

// Any word other than left, right or up counts as a swipe down, a misspelt one included.
void HeroTrack::Swipe(const std::string& direction) {
    auto& event = direction == "left"    ? InputManager::SwipeLeft
                  : direction == "right" ? InputManager::SwipeRight
                  : direction == "up"    ? InputManager::SwipeUp
                                         : InputManager::SwipeDown;
    event.Raise(nullptr);
}

}  // namespace Vorta::testing
