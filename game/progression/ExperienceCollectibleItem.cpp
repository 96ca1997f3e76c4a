#include "game/progression/ExperienceCollectibleItem.h"

#include "game/progression/ExperienceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ExperienceCollectibleItem, "Vorta.ExperienceCollectibleItem") {}

namespace Vorta {

void ExperienceCollectibleItem::UseItem() {
    if (Data) ExperienceManager::Instance()->SetExperienceItemPrecentage(Data->Percentage);
}

void ExperienceCollectibleItem::DisableItemEffect() {
    ExperienceManager::Instance()->SetExperienceItemPrecentage(0.f);
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
