#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MoveLog.h"
#include "platform/core/Ref.h"
#include "platform/loop/EngineSystem.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SpatialIndex.h"
#include "platform/physics/WorldShape.h"

namespace platform {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;

// The physics of one engine: the colliders taking part, indexed along the track; queries; the
// planning of character controller moves; and, at each fixed step, trigger and contact
// messages. A collider's world shape is read again when its transform moved, its own settings
// changed or a body came or went in its tree: each files the collider once, and the filed ones
// are read before every query, move and step, so queries see a move at once while the colliders
// that stay put cost nothing.
class PhysicsSystem : public EngineSystem {
  public:
    // Null when no engine runs.
    static PhysicsSystem* Current();

    // The game names its free layers in the packaged settings "Settings/Layers": a JSON object
    // from layer number to name, read when the engine starts.
    static constexpr const char* kLayerSettings = "Settings/Layers";

    PhysicsSystem();
    ~PhysicsSystem() override;

    void OnEngineStart(Engine& engine) override;
    void OnFixedStep() override;

    // ---- taking part (colliders while enabled on an active object, rigidbodies likewise)
    void Add(Collider& collider);
    // `notify`: the pairs it was in end with exits at the next step (not at teardown).
    void Remove(Collider& collider, bool notify);
    void ShapeChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // ---- settings
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    int LayerOf(std::string_view name) const;
    std::string LayerName(int layer) const;
    void SetLayerName(int layer, std::string name);

    // ---- queries; hits sorted by distance, then creation order; overlaps in creation order
    struct Filter {
        int layerMask = ~0;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    };
    // `all` false: the nearest hit only.
    std::vector<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                    Filter filter, bool all);
    // The nearest hit, as Raycast gives it, without making a list: most rays ask only that.
    bool RaycastNearest(Vector3 origin, Vector3 direction, float maxDistance, Filter filter,
                        RaycastHit& hit);
    // Colliders the sphere overlaps at the start are reported at distance 0 (point zero, normal
    // against the cast) when `all`, and passed over otherwise.
    std::vector<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                       float maxDistance, Filter filter, bool all);
    std::vector<Collider*> Overlap(const WorldShape& shape, Filter filter);
    bool Check(const WorldShape& shape, Filter filter);

    // ---- character controllers
    struct PlannedMove {
        Vector3 position{0.f};
        CollisionFlags flags = CollisionFlags::None;
        std::vector<ControllerColliderHit> hits;
        // Triggers the capsule passed into, in the order it met them.
        std::vector<Ref<Collider>> triggers;
    };
    // Where `motion` takes the controller and what it meets on the way; moves nothing.
    PlannedMove PlanMove(CharacterController& controller, Vector3 motion);
    void EnterTrigger(Collider& controller, Collider& trigger) {
        contacts_.EnterTrigger(controller, trigger);
    }

  private:
    void ReadLayerNames(const std::string& settings);
    struct Record {
        Collider* collider = nullptr;  // null: a free slot
        GameObject* object = nullptr;
        int id = 0;  // the collider's instance id: creation order
        bool controller = false;
        Rigidbody* body = nullptr;  // attached rigidbody, valid after Sync
        bool stale = false;         // filed in staleSlots_ to be measured again
        bool actor = false;         // filed in actors_
        // Transform::ParentingVersion() when `body` was looked for; 0: to be looked for.
        uint64_t bodyFoundAt = 0;
        WorldShape shape;
    };

    void Sync();
    // Calls visit(slot) for each collider of `object` taking part.
    template <class Visit>
    static void ForEachColliderSlot(const GameObject& object, Visit&& visit);
    // The slot of the one collider of `object` taking part; -1 for none or several.
    static int SoleColliderSlot(const GameObject& object);
    void MarkStale(int slot);
    void Refresh(int slot);
    void StaleBodyTree(Rigidbody& body);
    void Measure(int slot);
    void FileActor(int slot);
    // The index a slot is filed in: actors apart from the colliders that stay put.
    SpatialIndex& IndexOf(bool actor) { return actor ? actorIndex_ : index_; }
    // Calls visit(slot) once for every slot of either index filed in [zMin, zMax].
    template <class Visit>
    void QueryBoth(double zMin, double zMax, Visit&& visit) {
        index_.Query(zMin, zMax, visit);
        actorIndex_.Query(zMin, zMax, visit);
    }
    bool Accepts(const Record& record, const Filter& filter) const;
    // Slots of colliders whose bounds meet `region` and that keep(record) takes, in creation
    // order: the ones passed over are not sorted.
    template <class Keep>
    const std::vector<int>& Candidates(const Aabb& region, Keep&& keep);
    double ClipToWorld(const Vec3d& origin, const Vec3d& direction, double maxDistance,
                       double margin) const;
    // Files the ray's hits in hits_; false (and nothing filed) for a ray that goes nowhere.
    bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, const Filter& filter);
    // The casts' results from hits_, which they empty.
    std::vector<RaycastHit> Finish(bool all);
    bool TakeNearest(RaycastHit& hit);
    std::vector<Ref<Collider>> TriggersAlong(CharacterController& controller,
                                             const WorldShape& body, const Vec3d& motion);
    void MeasureBodies();
    // Every pair touching now, in a buffer kept from step to step.
    std::vector<ContactTracker::Touch>& TouchingPairs();
    void AddTouch(const Record& self, const Record& them,
                  std::vector<ContactTracker::Touch>& touching) const;
    Vector3 VelocityOf(const Record& record) const;

    std::vector<Record> records_;
    // Each slot's world bounds, apart from its record: the broad phase reads them for every
    // shape near a query, and a compact array keeps that walk in the cache.
    std::vector<Aabb> bounds_;
    std::vector<int> freeSlots_;
    // The transforms of colliders taking part report their moves here.
    MoveLog moved_;
    std::vector<int> staleSlots_;
    // Slots of colliders with a rigidbody or of character controllers, ascending: those that
    // look for touches at each step.
    std::vector<int> actors_;
    // Actors are filed apart: a few dozen shots flying close together would otherwise make
    // every touch lookup walk all the others, where a sweep along z pairs them at once.
    SpatialIndex index_;
    SpatialIndex actorIndex_;
    std::vector<int> candidates_;
    // A cast's hits with the creation order of their colliders, kept to spare an allocation per
    // cast.
    std::vector<std::pair<int, RaycastHit>> hits_;
    // The contact step's actors by their lowest z, with their slots: sorted without reaching
    // into the bounds.
    std::vector<std::pair<double, int>> sweep_;
    std::vector<ContactTracker::Touch> touching_;
    // Everything that ever took part lies inside: endless rays and casts stop at its edge.
    Aabb world_;
    bool worldEmpty_ = true;
    std::vector<Ref<Rigidbody>> bodies_;
    ContactTracker contacts_;
    bool queriesHitTriggers_ = true;
    std::array<std::string, 32> layerNames_;
};

}  // namespace platform
