/*
 * Forwards the static physics queries to the PhysicsSystem of the current engine. Each call looks
 * that system up afresh, packs the layer mask and trigger choice into one filter, and hands over
 * the geometry. Boxes and spheres for overlap tests are first built as world shapes, while casts
 * pass their raw origin and direction. With no system the queries return false or an empty list.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsSystem.h"

namespace platform {
namespace {

// The narrow phase inverts a box's axes by transposing them, which holds only for a pure rotation,
// so the quaternion is normalized first. Half extents lose their sign because they serve as clamp
// limits from -half to +half.
WorldShape BoxShape(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    return WorldShape::Box(Vec3d(center), glm::dmat3(glm::mat3_cast(glm::normalize(orientation))),
                           glm::abs(Vec3d(halfExtents)));
}

// A radius of -2 tests like 2 here, whereas a sphere cast treats any radius not above zero as a
// plain ray.
WorldShape SphereShape(Vector3 position, float radius) {
    return WorldShape::Sphere(Vec3d(position), std::abs(radius));
}

}  // namespace

bool Physics::queriesHitTriggers() {
    const PhysicsSystem* system = PhysicsSystem::Current();
    return !system || system->queriesHitTriggers();
}

// Without an engine the setting is dropped, and queriesHitTriggers() goes on reading true.
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

// The direction may have any length, since the system normalizes it: (0, 0, 5) with maxDistance 10
// reaches 10 units, not 50. On a miss hitInfo keeps its old contents.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system &&
           system->RaycastNearest(origin, direction, maxDistance, {layerMask, triggers}, hitInfo);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->Raycast(origin, direction, maxDistance, {layerMask, triggers}, true)
                  : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return false;
    // The final false asks for the nearest hit alone, so the list holds at most one entry, and it
    // also leaves out colliders overlapped at the start.
    auto hits =
        system->SphereCast(origin, radius, direction, maxDistance, {layerMask, triggers}, false);
    if (hits.empty()) return false;
    hitInfo = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->SphereCast(origin, radius, direction, maxDistance,
                                       {layerMask, triggers}, true)
                  : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system
               ? system->Overlap(BoxShape(center, halfExtents, orientation), {layerMask, triggers})
               : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->Overlap(SphereShape(position, radius), {layerMask, triggers})
                  : std::vector<Collider*>{};
}

// Check runs the whole overlap query and tests whether its list is empty, so it costs as much as
// OverlapSphere. The default masks differ: a collider on the Ignore Raycast layer is found there
// but not here.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system && system->Check(SphereShape(position, radius), {layerMask, triggers});
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system &&
           system->Check(BoxShape(center, halfExtents, orientation), {layerMask, triggers});
}

}  // namespace platform
