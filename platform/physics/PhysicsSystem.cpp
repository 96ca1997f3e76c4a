#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(PhysicsSystem, 20);

namespace {

// The engine's own layer names; the rest are the game's to give.
constexpr std::array<const char*, 6> kBuiltinLayers{"Default", "TransparentFX", "Ignore Raycast",
                                                    "",        "Water",         "UI"};

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Where a ray enters and leaves a box, as distances along it; empty when it misses.
bool RayThroughBox(const Aabb& box, const Vec3d& origin, const Vec3d& direction, double maxDistance,
                   double& enter, double& exit) {
    enter = 0.0;
    exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < 1e-15) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        double t1 = (box.min[i] - origin[i]) / direction[i],
               t2 = (box.max[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    return true;
}

// The broad-phase test of one ray against many boxes, its divisions done once. Rounding may
// let it pass a box the exact test just misses, never the reverse: the narrow phase decides.
class RayFilter {
  public:
    RayFilter(const Vec3d& origin, const Vec3d& direction, double maxDistance)
        : origin_(origin), maxDistance_(maxDistance), slack_(1e-9 * (1.0 + maxDistance)) {
        for (int i = 0; i < 3; ++i) {
            parallel_[i] = std::abs(direction[i]) < 1e-15;
            inverse_[i] = parallel_[i] ? 0.0 : 1.0 / direction[i];
        }
    }

    // The axes the ray runs along are looked at first: they turn most boxes away at once.
    bool Passes(const Aabb& box) const {
        for (int i = 0; i < 3; ++i)
            if (parallel_[i] && (origin_[i] < box.min[i] || origin_[i] > box.max[i])) return false;
        double enter = 0.0, exit = maxDistance_;
        for (int i = 0; i < 3; ++i) {
            if (parallel_[i]) continue;
            double t1 = (box.min[i] - origin_[i]) * inverse_[i],
                   t2 = (box.max[i] - origin_[i]) * inverse_[i];
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            exit = std::min(exit, t2);
        }
        return enter <= exit + slack_;
    }

  private:
    Vec3d origin_;
    Vec3d inverse_{0.0};
    std::array<bool, 3> parallel_{};
    double maxDistance_;
    double slack_;
};

// A cast's hits, nearer first; at one distance, the older collider first.
bool Nearer(const std::pair<int, RaycastHit>& a, const std::pair<int, RaycastHit>& b) {
    return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                  : a.first < b.first;
}

// Every collider switch and query asks for the current physics: the answer is kept for the
// engine it came from until that physics goes.
struct CurrentPhysics {
    Engine* engine = nullptr;
    PhysicsSystem* system = nullptr;
};
CurrentPhysics& LastCurrent() {
    static CurrentPhysics last;
    return last;
}

}  // namespace

PhysicsSystem* PhysicsSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    CurrentPhysics& last = LastCurrent();
    if (engine && engine != last.engine) {
        // Not kept while the engine is still making its systems.
        if (PhysicsSystem* system = engine->GetSystem<PhysicsSystem>()) last = {engine, system};
    }
    return engine && engine == last.engine ? last.system : nullptr;
}

PhysicsSystem::PhysicsSystem() {
    for (size_t i = 0; i < kBuiltinLayers.size(); ++i) layerNames_[i] = kBuiltinLayers[i];
}

PhysicsSystem::~PhysicsSystem() {
    if (LastCurrent().system == this) LastCurrent() = {};
}

void PhysicsSystem::OnEngineStart(Engine& /*engine*/) {
    if (const std::optional<std::string> settings = Resources::LoadText(kLayerSettings))
        ReadLayerNames(*settings);
}

void PhysicsSystem::ReadLayerNames(const std::string& settings) {
    const nlohmann::json names = nlohmann::json::parse(settings, nullptr, false);
    if (!names.is_object()) {
        Log::Error(std::string("[LayerMask] ") + kLayerSettings + " is not a JSON object");
        return;
    }
    for (const auto& [key, name] : names.items()) {
        int layer = -1;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), layer);
        if (error != std::errc() || end != key.data() + key.size() || !name.is_string()) {
            Log::Error("[LayerMask] layer setting \"" + key + "\" is not a number with a name");
            continue;
        }
        SetLayerName(layer, name.get<std::string>());
    }
}

// ---------------------------------------------------------------- taking part

template <class Visit>
void PhysicsSystem::ForEachColliderSlot(const GameObject& object, Visit&& visit) {
    // The first component is the transform itself.
    const auto& components = object.components();
    for (size_t i = 1; i < components.size(); ++i)
        if (components[i]->GetType().IsA(Collider::StaticType()))
            if (const int slot = static_cast<Collider&>(*components[i]).slot_; slot >= 0)
                visit(slot);
}

void PhysicsSystem::Add(Collider& collider) {
    if (collider.slot_ >= 0) return;
    int slot;
    if (freeSlots_.empty()) {
        slot = int(records_.size());
        records_.emplace_back();
        bounds_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Record& record = records_[size_t(slot)];
    record.collider = &collider;
    record.object = collider.gameObject();
    record.id = collider.GetInstanceID();
    record.controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.slot_ = slot;
    collider.transform()->ReportMovesTo(moved_, SoleColliderSlot(*record.object));
    Measure(slot);
    IndexOf(record.actor).Insert(slot, bounds_[size_t(slot)]);
}

void PhysicsSystem::Remove(Collider& collider, bool notify) {
    if (collider.slot_ < 0) return;
    contacts_.Forget(collider, notify);
    const int slot = collider.slot_;
    IndexOf(records_[size_t(slot)].actor).Remove(slot);
    records_[size_t(slot)].collider = nullptr;
    FileActor(slot);
    records_[size_t(slot)] = Record{};
    bounds_[size_t(slot)] = Aabb{};
    freeSlots_.push_back(slot);
    collider.slot_ = -1;
}

void PhysicsSystem::AddBody(Rigidbody& body) {
    body.measured_ = false;
    bodies_.emplace_back(&body);
    StaleBodyTree(body);
}

void PhysicsSystem::RemoveBody(Rigidbody& body) {
    std::erase_if(bodies_, [&](const Ref<Rigidbody>& ref) { return !ref || ref.Get() == &body; });
    StaleBodyTree(body);
}

// Only the colliders of the body's own tree can change body: they are measured again at the
// next query (when a removed body is gone), not the whole world, so that a shot fired or ended
// costs little on a long track.
void PhysicsSystem::StaleBodyTree(Rigidbody& body) {
    GameObject* object = body.gameObject();
    if (!object) return;
    for (Collider* collider : object->GetComponentsInChildren<Collider>(true))
        if (collider->slot_ >= 0) {
            records_[size_t(collider->slot_)].bodyFoundAt = 0;
            MarkStale(collider->slot_);
        }
}

void PhysicsSystem::ShapeChanged(Collider& collider) {
    if (collider.slot_ >= 0) MarkStale(collider.slot_);
}

void PhysicsSystem::MarkStale(int slot) {
    Record& record = records_[size_t(slot)];
    if (record.stale) return;
    record.stale = true;
    staleSlots_.push_back(slot);
}

// Reads again the colliders filed since the last query, in slot order. A slot freed meanwhile
// reads as fresh (not stale) and is passed over.
void PhysicsSystem::Sync() {
    moved_.Drain([this](Transform& transform) {
        // Most moving objects carry one collider, noted on their transform when it came: a note
        // that no longer names a collider of this object sends us through the components.
        const int note = transform.moveNote();
        if (note >= 0 && size_t(note) < records_.size()) {
            const Record& record = records_[size_t(note)];
            if (record.collider && record.object == transform.gameObject()) {
                MarkStale(note);
                return;
            }
        }
        ForEachColliderSlot(*transform.gameObject(), [this](int slot) { MarkStale(slot); });
    });
    if (staleSlots_.empty()) return;
    std::sort(staleSlots_.begin(), staleSlots_.end());
    for (int slot : staleSlots_)
        if (records_[size_t(slot)].stale) Refresh(slot);
    staleSlots_.clear();
}

int PhysicsSystem::SoleColliderSlot(const GameObject& object) {
    int sole = -1, count = 0;
    ForEachColliderSlot(object, [&](int slot) {
        sole = slot;
        ++count;
    });
    return count == 1 ? sole : -1;
}

void PhysicsSystem::Refresh(int slot) {
    const Record& record = records_[size_t(slot)];
    const bool wasActor = record.actor;
    Measure(slot);
    if (record.actor == wasActor) {
        IndexOf(wasActor).Update(slot, bounds_[size_t(slot)]);
        return;
    }
    IndexOf(wasActor).Remove(slot);
    IndexOf(record.actor).Insert(slot, bounds_[size_t(slot)]);
}

void PhysicsSystem::Measure(int slot) {
    Record& record = records_[size_t(slot)];
    record.stale = false;
    // A move does not change which body carries a collider, and the turning coins move every
    // frame: the body is looked for again only when one came or went in its tree or an object
    // holding components changed parent since.
    if (const uint64_t parenting = Transform::ParentingVersion(); record.bodyFoundAt != parenting) {
        record.body = record.collider->attachedRigidbody();
        record.bodyFoundAt = parenting;
    }
    record.shape = record.collider->WorldGeometry();
    const Aabb& bounds = bounds_[size_t(slot)] = record.shape.Bounds();
    world_ = worldEmpty_ ? bounds : world_.Union(bounds);
    worldEmpty_ = false;
    FileActor(slot);
}

void PhysicsSystem::FileActor(int slot) {
    Record& record = records_[size_t(slot)];
    const bool actor = record.collider && (record.body || record.controller);
    if (actor == record.actor) return;
    record.actor = actor;
    const auto at = std::lower_bound(actors_.begin(), actors_.end(), slot);
    if (actor)
        actors_.insert(at, slot);
    else
        actors_.erase(at);
}

// ---------------------------------------------------------------- settings

int PhysicsSystem::LayerOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (size_t i = 0; i < layerNames_.size(); ++i)
        if (layerNames_[i] == name) return int(i);
    return -1;
}

std::string PhysicsSystem::LayerName(int layer) const {
    return layer >= 0 && layer < int(layerNames_.size()) ? layerNames_[size_t(layer)]
                                                         : std::string();
}

void PhysicsSystem::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= int(layerNames_.size())) {
        Log::Error("[LayerMask] no layer " + std::to_string(layer) + " to name " + name);
        return;
    }
    if (size_t(layer) < kBuiltinLayers.size() && *kBuiltinLayers[size_t(layer)]) {
        Log::Error("[LayerMask] layer " + std::to_string(layer) + " is the engine's " +
                   layerNames_[size_t(layer)]);
        return;
    }
    layerNames_[size_t(layer)] = std::move(name);
}

// ---------------------------------------------------------------- queries

bool PhysicsSystem::Accepts(const Record& record, const Filter& filter) const {
    const int layer = record.object->layer();
    if (layer < 0 || layer > 31 || !(filter.layerMask & int(1u << layer))) return false;
    if (!record.collider->isTrigger()) return true;
    switch (filter.triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        default:
            return queriesHitTriggers_;
    }
}

template <class Keep>
const std::vector<int>& PhysicsSystem::Candidates(const Aabb& region, Keep&& keep) {
    candidates_.clear();
    QueryBoth(region.min.z, region.max.z, [&](int slot) {
        if (bounds_[size_t(slot)].Overlaps(region) && keep(records_[size_t(slot)]))
            candidates_.push_back(slot);
    });
    std::sort(candidates_.begin(), candidates_.end(),
              [&](int a, int b) { return records_[size_t(a)].id < records_[size_t(b)].id; });
    return candidates_;
}

// How far a cast can usefully go: no further than where it leaves everything that takes part
// (grown by `margin`); negative when it never meets any of it.
double PhysicsSystem::ClipToWorld(const Vec3d& origin, const Vec3d& direction, double maxDistance,
                                  double margin) const {
    double enter, exit;
    if (worldEmpty_ ||
        !RayThroughBox(world_.Expanded(margin), origin, direction, maxDistance, enter, exit))
        return -1.0;
    return exit;
}

std::vector<RaycastHit> PhysicsSystem::Finish(bool all) {
    std::vector<RaycastHit> out;
    if (!all) {
        RaycastHit nearest;
        if (TakeNearest(nearest)) out.push_back(std::move(nearest));
        return out;
    }
    std::sort(hits_.begin(), hits_.end(), Nearer);
    out.reserve(hits_.size());
    for (auto& [id, hit] : hits_) out.push_back(std::move(hit));
    hits_.clear();
    return out;
}

bool PhysicsSystem::TakeNearest(RaycastHit& hit) {
    const auto nearest = std::min_element(hits_.begin(), hits_.end(), Nearer);
    const bool found = nearest != hits_.end();
    if (found) hit = std::move(nearest->second);
    hits_.clear();
    return found;
}

std::vector<RaycastHit> PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                               Filter filter, bool all) {
    if (!CastRay(origin, direction, maxDistance, filter)) return {};
    return Finish(all);
}

bool PhysicsSystem::RaycastNearest(Vector3 origin, Vector3 direction, float maxDistance,
                                   Filter filter, RaycastHit& hit) {
    return CastRay(origin, direction, maxDistance, filter) && TakeNearest(hit);
}

bool PhysicsSystem::CastRay(Vector3 origin, Vector3 direction, float maxDistance,
                            const Filter& filter) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Error("[Physics] ray with a non-finite origin or direction");
        return false;
    }
    const double length = glm::length(Vec3d(direction));
    if (length < 1e-12 || maxDistance < 0.f) return false;
    Sync();
    const Vec3d from(origin), unit = Vec3d(direction) / length;
    const double reach = ClipToWorld(from, unit, maxDistance, 0.0);
    if (reach < 0.0) return false;
    const Vec3d to = from + unit * reach;
    const RayFilter ray(from, unit, reach);
    QueryBoth(std::min(from.z, to.z), std::max(from.z, to.z), [&](int slot) {
        const Record& record = records_[size_t(slot)];
        if (!ray.Passes(bounds_[size_t(slot)]) || !Accepts(record, filter)) return;
        if (auto hit = narrowphase::Raycast(record.shape, from, unit, reach))
            hits_.push_back({record.id,
                             {Vector3(hit->point), Vector3(hit->normal), float(hit->distance),
                              record.collider}});
    });
    return true;
}

std::vector<RaycastHit> PhysicsSystem::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                  float maxDistance, Filter filter, bool all) {
    if (!(radius > 0.f)) return Raycast(origin, direction, maxDistance, filter, all);
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Error("[Physics] sphere cast with a non-finite origin or direction");
        return {};
    }
    const double length = glm::length(Vec3d(direction));
    if (length < 1e-12 || maxDistance < 0.f) return {};
    Sync();
    const Vec3d from(origin), unit = Vec3d(direction) / length;
    const double reach = ClipToWorld(from, unit, maxDistance, radius);
    if (reach < 0.0) return {};
    const WorldShape sphere = WorldShape::Sphere(from, radius);
    const Vec3d motion = unit * reach;
    const auto accepted = [&](const Record& record) { return Accepts(record, filter); };
    for (int slot : Candidates(sphere.Bounds().Swept(motion), accepted)) {
        const Record& record = records_[size_t(slot)];
        if (narrowphase::Overlap(sphere, record.shape)) {
            if (all)
                hits_.push_back({record.id, {Vector3(0.f), -Vector3(unit), 0.f, record.collider}});
            continue;
        }
        if (auto hit = narrowphase::Sweep(sphere, motion, record.shape))
            hits_.push_back({record.id,
                             {Vector3(hit->point), Vector3(hit->normal),
                              float(hit->distance * reach), record.collider}});
    }
    return Finish(all);
}

std::vector<Collider*> PhysicsSystem::Overlap(const WorldShape& shape, Filter filter) {
    Sync();
    std::vector<Collider*> out;
    const auto accepted = [&](const Record& record) { return Accepts(record, filter); };
    for (int slot : Candidates(shape.Bounds(), accepted)) {
        const Record& record = records_[size_t(slot)];
        if (narrowphase::Overlap(shape, record.shape)) out.push_back(record.collider);
    }
    return out;
}

bool PhysicsSystem::Check(const WorldShape& shape, Filter filter) {
    return !Overlap(shape, filter).empty();
}

// ---------------------------------------------------------------- character controllers

PhysicsSystem::PlannedMove PhysicsSystem::PlanMove(CharacterController& controller,
                                                   Vector3 motion) {
    Sync();
    Transform* self = controller.transform();
    const Vec3d start(self->position()), delta(motion);
    const WorldShape body = controller.WorldGeometry();
    CharacterMotion::Settings settings;
    settings.bottom = body.a - start;
    settings.top = body.b - start;
    settings.radius = body.radius;
    settings.skin = std::max(0.f, controller.skinWidth());
    settings.stepOffset = std::max(0.f, controller.stepOffset());
    settings.walkableCos =
        std::cos(double(std::clamp(controller.slopeLimit(), 0.f, 180.f)) * Mathf::Deg2Rad);

    // Sliding may turn the move (up a ramp, along a wall), but never carries the capsule further
    // than the move's whole travel: the motion and the step offset's lift and drop.
    const double travel = glm::length(delta) + 2.0 * settings.stepOffset;
    const Aabb region = body.Bounds().Expanded(settings.skin + travel);
    std::vector<MotionBlocker> blockers;
    // Its own colliders (and those of the objects it carries) never block it.
    const auto blocking = [&](const Record& record) {
        return !record.collider->isTrigger() && !record.object->transform()->IsChildOf(self);
    };
    for (int slot : Candidates(region, blocking)) {
        const Record& record = records_[size_t(slot)];
        blockers.push_back({&record.shape, bounds_[size_t(slot)], record.collider});
    }
    const CharacterMotion::Result result = CharacterMotion(settings, blockers).Move(start, delta);

    PlannedMove planned;
    planned.position = Vector3(result.position);
    planned.flags = result.flags;
    for (const MotionHit& hit : result.hits)
        planned.hits.push_back({&controller, hit.collider, Vector3(hit.point), Vector3(hit.normal),
                                Vector3(hit.direction), float(hit.length)});
    planned.triggers = TriggersAlong(controller, body, result.position - start);
    return planned;
}

// Thin triggers must not be skipped by fast moves: the capsule is swept from where it was to
// where it ends (not through the move's step-offset probing), and each trigger it reaches is
// entered in the order met.
std::vector<Ref<Collider>> PhysicsSystem::TriggersAlong(CharacterController& controller,
                                                        const WorldShape& body,
                                                        const Vec3d& motion) {
    const Rigidbody* ownBody = controller.attachedRigidbody();
    std::vector<std::pair<double, const Record*>> met;
    const auto enterable = [&](const Record& record) {
        return record.collider->isTrigger() && record.collider != &controller &&
               !(ownBody && record.body == ownBody) &&
               !contacts_.IsTouching(controller, *record.collider, true);
    };
    for (int slot : Candidates(body.Bounds().Swept(motion), enterable)) {
        const Record& record = records_[size_t(slot)];
        if (narrowphase::Overlap(body, record.shape))
            met.emplace_back(0.0, &record);
        else if (auto hit = narrowphase::Sweep(body, motion, record.shape))
            met.emplace_back(hit->distance, &record);
    }
    std::sort(met.begin(), met.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->id < b.second->id;
    });
    std::vector<Ref<Collider>> out;
    for (const auto& [t, record] : met) out.emplace_back(record->collider);
    return out;
}

// ---------------------------------------------------------------- fixed step

void PhysicsSystem::OnFixedStep() {
    MeasureBodies();
    contacts_.DeliverPendingExits();
    contacts_.Step(TouchingPairs());
}

// Bodies are moved by their transforms: their velocity is how far they went since the last step.
void PhysicsSystem::MeasureBodies() {
    const float step = Time::fixedDeltaTime();
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        const Vector3 position = body->transform()->position();
        body->velocity_ =
            body->measured_ && step > 0.f ? (position - body->lastPosition_) / step : Vector3(0.f);
        body->lastPosition_ = position;
        body->measured_ = true;
    }
}

Vector3 PhysicsSystem::VelocityOf(const Record& record) const {
    return record.body ? record.body->velocity_ : Vector3(0.f);
}

// Pairs where at least one side has a rigidbody or is a character controller (the engine's
// rule): each such collider looks around itself among the colliders that stay put, and the
// actors are paired with each other by a sweep along z. The order found is of no account: the
// tracker sends the messages in the colliders' creation order.
std::vector<ContactTracker::Touch>& PhysicsSystem::TouchingPairs() {
    Sync();
    std::vector<ContactTracker::Touch>& touching = touching_;
    touching.clear();
    sweep_.clear();
    for (int slot : actors_) {
        const Record& self = records_[size_t(slot)];
        const Aabb& bounds = bounds_[size_t(slot)];
        index_.Query(bounds.min.z, bounds.max.z, [&](int other) {
            if (bounds_[size_t(other)].Overlaps(bounds))
                AddTouch(self, records_[size_t(other)], touching);
        });
        // A broken (NaN) bound overlaps nothing, and would break the sort.
        if (!std::isnan(bounds.min.z)) sweep_.emplace_back(bounds.min.z, slot);
    }
    std::sort(sweep_.begin(), sweep_.end());
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const Aabb& first = bounds_[size_t(sweep_[i].second)];
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].first <= first.max.z; ++j) {
            if (!first.Overlaps(bounds_[size_t(sweep_[j].second)])) continue;
            const Record& a = records_[size_t(sweep_[i].second)];
            const Record& b = records_[size_t(sweep_[j].second)];
            // Each pair is looked at from its older side, as the narrow phase is not symmetric.
            if (a.id < b.id)
                AddTouch(a, b, touching);
            else
                AddTouch(b, a, touching);
        }
    }
    return touching;
}

// Solid pairs need a rigidbody and no character controller on either side: a controller's
// touches are its move's hits, and a body that moves into it must not report (and act on) a
// contact before the controller's move meets it.
void PhysicsSystem::AddTouch(const Record& self, const Record& them,
                             std::vector<ContactTracker::Touch>& touching) const {
    if (them.collider == self.collider) return;
    if (self.body && self.body == them.body) return;
    const bool trigger = self.collider->isTrigger() || them.collider->isTrigger();
    if (!trigger && (self.controller || them.controller || (!self.body && !them.body))) return;
    if (!narrowphase::Overlap(self.shape, them.shape)) return;
    ContactTracker::Touch touch{self.collider, them.collider, trigger};
    if (!trigger) {
        const narrowphase::Contact forSelf = narrowphase::ContactBetween(self.shape, them.shape);
        const narrowphase::Contact forThem = narrowphase::ContactBetween(them.shape, self.shape);
        touch.contactForFirst = {Vector3(forSelf.point), Vector3(forSelf.normal)};
        touch.contactForSecond = {Vector3(forThem.point), Vector3(forThem.normal)};
        touch.firstVelocity = VelocityOf(self);
        touch.secondVelocity = VelocityOf(them);
    }
    touching.push_back(touch);
}

}  // namespace platform
