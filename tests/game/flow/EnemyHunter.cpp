#include "game/flow/EnemyHunter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "app/ScriptedInput.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/KillEnemiesMissionController.h"
#include "game/progression/MissionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"

namespace Vorta::testing {

namespace {

using Gesture = vorta_app::ScriptEvent::Kind;

// Seconds ahead he looks for enemies, and a lane change takes.
constexpr float kLookTime = 4.f;
constexpr float kChangeTime = 0.35f;
// Metres: an enemy nearer than this in the lane beside his is struck with a side attack; one
// he changes lanes towards must still be this far ahead after the change, for the roll.
constexpr float kSideReach = 7.f;
constexpr float kRollRoom = 8.f;
// How far behind the hero something still stands alongside him.
constexpr float kAlongside = 1.5f;
// The height of the look, from under the hero's feet to over a low flyer.
constexpr float kLookBelow = 1.f;
constexpr float kLookHeight = 5.f;
// Seconds between two taps on the HUD, so that a tap can take hold.
constexpr double kTapPause = 0.5;

constexpr const char* kOptions[] = {"TransformOptionCenter", "TransformOptionLeft",
                                    "TransformOptionRight"};

// Nothing to go round in `sight` from alongside the hero up to `until` metres ahead.
bool ClearUntil(const LaneSight& sight, float until) {
    return std::none_of(sight.hazards.begin(), sight.hazards.end(), [until](const TrackHazard& h) {
        return h.answer == TrackAnswer::Avoid && h.far > -kAlongside && h.near < until;
    });
}

}  // namespace

std::optional<Gesture> EnemyHunter::Frame(const PlexaRunnerEngine::PlayerController& hero,
                                          const std::array<LaneSight, 3>& sights, float speed) {
    holdsLane_ = false;
    if (!GoalOpen()) return std::nullopt;
    const std::vector<Foe> foes = FoesAhead(hero, speed * kLookTime);
    if (foes.empty()) return std::nullopt;
    const PlexaRunnerEngine::ControllerConfig* config = hero.Config.Get();
    if (!config) return std::nullopt;
    // In human form a hit only hops over the enemy.
    if (config->AttackConfig.AvoidAttack) {
        Transform();
        return std::nullopt;
    }
    holdsLane_ = true;
    return Approach(hero.Data.ActualLane, foes, sights, speed);
}

std::optional<Gesture> EnemyHunter::Approach(int lane, const std::vector<Foe>& foes,
                                             const std::array<LaneSight, 3>& sights, float speed) {
    if (lane < 0 || lane >= int(sights.size())) return std::nullopt;
    for (const Foe& foe : foes) {
        // The player rolls into one in his own lane where it stands.
        if (foe.lane == lane) return std::nullopt;
        const int step = foe.lane < lane ? -1 : 1;
        const Gesture swipe = step < 0 ? Gesture::SwipeLeft : Gesture::SwipeRight;
        const LaneSight& next = sights[size_t(lane + step)];
        const int changes = std::abs(foe.lane - lane);
        if (changes == 1 && foe.near < kSideReach)
            return ClearUntil(next, foe.far) ? std::optional(swipe) : std::nullopt;
        // Too near to get in front of it: the next one.
        if (foe.near < speed * kChangeTime * float(changes) + kRollRoom) continue;
        if (!sights[size_t(lane)].OpenWithin(speed * kChangeTime) || !ClearUntil(next, foe.near))
            return std::nullopt;
        return swipe;
    }
    return std::nullopt;
}

bool EnemyHunter::GoalOpen() const {
    const MissionManager* missions = game_.MissionManager();
    if (!missions) return false;
    return std::any_of(missions->MissionControllers.begin(), missions->MissionControllers.end(),
                       [](const platform::Ref<MissionController>& tracker) {
                           auto* kills = dynamic_cast<KillEnemiesMissionController*>(tracker.Get());
                           return kills && !kills->IsCompleted();
                       });
}

void EnemyHunter::Transform() {
    const double now = platform::Time::unscaledTime();
    if (tappedAt_ >= 0.0 && now < tappedAt_ + kTapPause) return;
    for (const char* option : kOptions)
        for (platform::Button* button :
             platform::World::Current().FindObjectsOfType<platform::Button>()) {
            if (button->name() != option || !button->gameObject()->activeInHierarchy() ||
                !button->IsInteractable())
                continue;
            vorta_app::ScriptedInput::Deliver({.kind = Gesture::Click, .name = option});
            tappedAt_ = now;
            return;
        }
}

std::vector<EnemyHunter::Foe> EnemyHunter::FoesAhead(
    const PlexaRunnerEngine::PlayerController& hero, float horizon) {
    const auto& data = hero.Data;
    const platform::Vector3 at = hero.transform()->position();
    const float width = data.TrackWidth * 1.5f;
    const platform::Vector3 centre{data.LaneX(1), at.y - kLookBelow + kLookHeight / 2.f,
                                   at.z + (horizon - kAlongside) / 2.f};
    const platform::Vector3 half{width, kLookHeight / 2.f, (horizon + kAlongside) / 2.f};
    std::vector<std::pair<const PlexaRunnerEngine::EnemyController*, Foe>> found;
    for (platform::Collider* collider : platform::Physics::OverlapBox(centre, half)) {
        if (collider->isTrigger()) continue;
        platform::GameObject* object = collider->gameObject();
        if (object->GetComponentInParent<PlexaRunnerEngine::PlayerController>()) continue;
        const auto* enemy = object->GetComponentInParent<PlexaRunnerEngine::EnemyController>();
        if (!enemy) continue;
        const platform::Transform* point =
            enemy->AttackPosition ? enemy->AttackPosition.Get() : enemy->transform();
        const int lane = int(std::lround((point->position().x - data.LaneX(0)) / data.TrackWidth));
        if (lane < 0 || lane > 2) continue;
        const platform::Bounds bounds = collider->bounds();
        const Foe foe{.lane = lane, .near = bounds.min().z - at.z, .far = bounds.max().z - at.z};
        if (foe.far <= 0.f) continue;
        auto same = std::find_if(found.begin(), found.end(),
                                 [enemy](const auto& entry) { return entry.first == enemy; });
        if (same == found.end()) {
            found.emplace_back(enemy, foe);
            continue;
        }
        same->second.near = std::min(same->second.near, foe.near);
        same->second.far = std::max(same->second.far, foe.far);
    }
    std::vector<Foe> foes;
    for (const auto& entry : found) foes.push_back(entry.second);
    std::sort(foes.begin(), foes.end(), [](const Foe& a, const Foe& b) { return a.near < b.near; });
    return foes;
}

}  // namespace Vorta::testing
