/*
 * When it starts, asks the shared ads client for a native ad aimed at the parent object. The
 * client drops the request with a warning if it has no game configuration yet, so that has to
 * arrive before this object starts.
 */
#include "game/publisher/ApplyNativeAd.h"

#include "game/publisher/DFP.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ApplyNativeAd, "Vorta.ApplyNativeAd") {
    type.Field("AdUnitId", &Vorta::ApplyNativeAd::AdUnitId)
        .Field("TemplateIds", &Vorta::ApplyNativeAd::TemplateIds);
}

namespace Vorta {

void ApplyNativeAd::Start() {
    platform::Transform* parent = transform()->parent();
    if (!parent) return;
    const std::shared_ptr<DFP> client = DFP::Instance();
    client->LoadCustomNativeTemplateAd(parent->gameObject(), AdUnitId, TemplateIds);
}

}  // namespace Vorta
