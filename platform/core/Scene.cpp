/*
 * Copies a scene's identity out of its record so the value outlives that record, while load state
 * and root objects are looked up by handle in the current World on each call, giving false or
 * nothing when no engine runs.
 */
#include "platform/core/Scene.h"

#include "platform/core/World.h"
#include "platform/loop/Engine.h"

namespace platform {

Scene::Scene(const SceneRecord& record)
    : handle_(record.handle),
      name_(record.name),
      path_(record.path),
      buildIndex_(record.buildIndex) {}

bool Scene::isLoaded() const {
    if (handle_ == 0 || !Engine::TryCurrent()) return false;
    const SceneRecord* record = World::Current().FindScene(handle_);
    return record && record->isLoaded;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    if (!Engine::TryCurrent()) return {};
    return World::Current().RootObjects(handle_);
}

}  // namespace platform
