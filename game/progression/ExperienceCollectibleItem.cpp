#include "game/progression/ExperienceCollectibleItem.h"

#include "game/progression/ExperienceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ExperienceCollectibleItem, "Vorta.ExperienceCollectibleItem") {}

namespace Vorta {

void ExperienceCollectibleItem::UseItem() {
    ExperienceManager* experience = ExperienceManager::Instance();
    if (Data && experience) experience->SetExperienceItemPrecentage(Data->Percentage);
}

void ExperienceCollectibleItem::DisableItemEffect() {
    if (ExperienceManager* experience = ExperienceManager::Instance())
        experience->SetExperienceItemPrecentage(0.f);
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
