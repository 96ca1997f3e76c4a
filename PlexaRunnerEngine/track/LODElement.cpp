/*
 * Chooses which distance band of an element is shown, from its distance to the main camera.
 * Enabling sorts the bands, hides them all, shows the matching one and then announces the element;
 * disabling announces it again, so listeners can track the enabled elements. The choice relies on
 * the sorted order, because the search stops at the first band that reaches far enough.
 */
#include "PlexaRunnerEngine/track/LODElement.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Vectors.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LODElement, "PlexaRunnerEngine.LODElement") {
    using PlexaRunnerEngine::LODElement;
    type.Field("Id", &LODElement::Id);
    type.Field("Priority", &LODElement::Priority);
    type.Field("LODConfigs", &LODElement::LODConfigs);
}

namespace PlexaRunnerEngine {

platform::Event<LODElement*> LODElement::OnLODElementEnabled;
platform::Event<LODElement*> LODElement::OnLODElementDisabled;

void LODElement::Init() {
    CurrentLODIndex = -1;
    // Empty entries move to the end, and bands with equal limits keep their order.
    std::stable_sort(LODConfigs.begin(), LODConfigs.end(), [](const auto& a, const auto& b) {
        return a && (!b || a->CompareTo(b.Get()) < 0);
    });
    for (auto& config : LODConfigs)
        if (config) config->DisableLOD();
    ApplyCorrectLOD();
}

void LODElement::OnEnable() {
    Init();
    // Raised after the set-up, so listeners meet an element whose band is already applied.
    OnLODElementEnabled.Raise(this);
}

void LODElement::OnDisable() {
    OnLODElementDisabled.Raise(this);
}

int LODElement::CompareTo(const LODElement* other) const {
    if (!other) return 1;
    const float mine = GetDistanceToCamera();
    const float theirs = other->GetDistanceToCamera();
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

void LODElement::ApplyPriority(PerformancePriority current) {
    gameObject()->SetActive(Priority >= current);
}

bool LODElement::ApplyCorrectLOD() {
    const int index = GetCorrectLODIndex();
    // An unchanged band returns early, which spares the children needless switching and tells the
    // LOD manager that it need not wait a frame.
    if (index == CurrentLODIndex) return false;
    ApplyLOD(index);
    return true;
}

void LODElement::ApplyLOD(int index) {
    UpdateLODIndex(index);
    ApplyCurrentLOD();
}

void LODElement::ApplyCurrentLOD() {
    for (size_t i = 0; i < LODConfigs.size(); ++i) {
        LODConfig* config = LODConfigs[i].Get();
        if (!config) continue;
        // An index of -1 matches no entry, so every band is hidden.
        if (int(i) == CurrentLODIndex)
            config->EnableLOD();
        else
            config->DisableLOD();
    }
}

int LODElement::GetCorrectLODIndex() const {
    const float distance = GetDistanceToCamera();
    for (size_t i = 0; i < LODConfigs.size(); ++i)
        if (LODConfigs[i] && LODConfigs[i]->MaxDistance > distance) return int(i);
    return -1;
}

float LODElement::GetDistanceToCamera() const {
    platform::Camera* camera = platform::Camera::main();
    // Without a main camera the distance counts as 0, which selects the first band with a positive
    // limit.
    if (!camera) return 0.f;
    return platform::Distance(transform()->position(), camera->transform()->position());
}

}  // namespace PlexaRunnerEngine
