/*
 * Turns a kind of win condition into a live tracker. InstantiateController looks the kind up in
 * the rows, copies the template it finds and places the copy under the container, from which
 * ClearControllers later removes it. The caller still has to hand the condition to the tracker's
 * Init.
 */
#include "game/progression/MissionControllerFactory.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/EnumInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MissionControllerFactory, "Vorta.MissionControllerFactory") {
    type.Field("MissionControllersData", &Vorta::MissionControllerFactory::MissionControllersData);
    type.Field("ControllerContainer", &Vorta::MissionControllerFactory::ControllerContainer);
}

namespace Vorta {

void MissionControllerFactory::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    if (!ControllerContainer) ControllerContainer = transform();
}

MissionController* MissionControllerFactory::InstantiateController(int missionType) {
    // Null both for a kind without a row and for a row whose template is unset; either way the
    // warning is logged.
    MissionController* prefab = GetControllerPrefab(missionType);
    if (!prefab) {
        PlexaRunnerEngine::Debug::LogWarning(
            "[MissionControllerFactory] There is no mission of type: " +
            platform::EnumName(static_cast<VortaWinConditionType>(missionType)));
        return nullptr;
    }
    MissionController* controller = platform::Object::Instantiate(prefab);
    // Repeated from Init, so that a tracker can be made before Init has run.
    if (!ControllerContainer) ControllerContainer = transform();
    controller->transform()->SetParent(ControllerContainer.Get(), false);
    controller->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    controller->gameObject()->SetName(prefab->gameObject()->name());
    return controller;
}

MissionController* MissionControllerFactory::GetControllerPrefab(int missionType) {
    // The first matching row wins; a later row of the same kind is not reached.
    for (const MissionControllerData& row : MissionControllersData)
        if (static_cast<int>(row.MissionType) == missionType) return row.ControllerPrefab.Get();
    return nullptr;
}

void MissionControllerFactory::ClearControllers() {
    // Destroys the container's children whoever put them there, so other objects do not belong
    // under it.
    platform::Transform* container = ControllerContainer.Get();
    if (!container) return;
    for (platform::Transform* child : container->children())
        platform::Object::Destroy(child->gameObject());
}

}  // namespace Vorta
