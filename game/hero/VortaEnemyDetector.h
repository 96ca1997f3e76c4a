#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/CollisionDetectorData.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace PlexaRunnerEngine {
class DestructibleObject;
class ModuleObject;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// Answers, on demand, what stands in the boxes around the hero: objects of a kind on a layer,
// the nearest enemy of a box with a free line of sight, and the objects an attack will hurt.
class VortaEnemyDetector : public platform::Behaviour {
    PLATFORM_TYPE(VortaEnemyDetector, platform::Behaviour)

  public:
    std::vector<PlexaRunnerEngine::CollisionDetectorData> LocationConfig;
    // What the side, drop or air attack under way will hurt when it strikes.
    std::vector<platform::Ref<PlexaRunnerEngine::DestructibleObject>> ObjectsToDestroy;

    // The first box of that location; an empty one when none is authored.
    PlexaRunnerEngine::CollisionDetectorData GetDetectorDataByLocation(
        PlexaRunnerEngine::EnemyLocation location) const;

    template <class T>
    std::vector<T*> EnemiesAtLocation(PlexaRunnerEngine::EnemyLocation location,
                                      const std::string& layerName) const {
        const auto box = GetDetectorDataByLocation(location);
        return EnemiesInArea<T>(box.BoxExtends, transform()->position() + box.BoxOffSet, layerName);
    }

    // Each T (on a shape's own object, else in its children) on that layer whose shapes meet
    // the box, listed once however many of its shapes do.
    template <class T>
    std::vector<T*> EnemiesInArea(platform::Vector3 areaExtents, platform::Vector3 areaPosition,
                                  const std::string& layerName) const {
        const platform::Vector3 shorter = GetZOffSetForCharacter();
        const int layer = platform::LayerMask::NameToLayer(layerName);
        std::vector<T*> found;
        for (platform::Collider* shape : platform::Physics::OverlapBox(
                 areaPosition + shorter, (areaExtents + shorter) * 0.5f)) {
            T* item = shape->GetComponent<T>();
            if (!item) item = shape->GetComponentInChildren<T>(true);
            if (!item || item->gameObject()->layer() != layer) continue;
            if (std::find(found.begin(), found.end(), item) == found.end()) found.push_back(item);
        }
        return CheckIfMechlinTrasnforambleObstacle(found);
    }

    // The nearest enemy of the location's box; none when an obstacle hides it.
    PlexaRunnerEngine::ModuleObject* GetNearestEnemyAtLocation(
        PlexaRunnerEngine::EnemyLocation location) const;
    // An obstacle stands between the hero and the enemy's attack point; bosses are never hidden.
    bool ObjectsOnMyWay(PlexaRunnerEngine::ModuleObject* enemy) const;
    // Two units back along the track for characters with the shorter detection.
    platform::Vector3 GetZOffSetForCharacter() const;
    virtual void AddObjectsToDestroy(
        const std::vector<PlexaRunnerEngine::DestructibleObject*>& objects);
    virtual void ClearObjectsToDestroy();

    // Objects only the machine-merging alien may use stay hidden unless it is using its skill.
    template <class T>
    std::vector<T*> CheckIfMechlinTrasnforambleObstacle(const std::vector<T*>& list) const {
        if (MechlinSkillInUse()) return list;
        std::vector<T*> kept;
        for (T* item : list)
            if (IsUnfiltered(item->gameObject())) kept.push_back(item);
        return kept;
    }

  private:
    bool MechlinSkillInUse() const;
    static bool IsUnfiltered(const platform::GameObject* object);
};

}  // namespace Vorta
