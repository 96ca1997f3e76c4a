/*
 * Switches the experience bonus by writing its share into ExperienceManager: UseItem sets it,
 * DisableItemEffect or OnDestroy puts it back to zero. The flag shareInForce marks a share not yet
 * given back, so destroying an unused item leaves another item's share alone.
 */
#include "game/progression/ExperienceCollectibleItem.h"

#include "game/progression/ExperienceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ExperienceCollectibleItem, "Vorta.ExperienceCollectibleItem") {}

namespace Vorta {

void ExperienceCollectibleItem::UseItem() {
    ExperienceManager* experience = ExperienceManager::Instance();
    if (!Data || !experience) return;
    experience->SetExperienceItemPrecentage(Data->Percentage);
    shareInForce = true;
}

void ExperienceCollectibleItem::DisableItemEffect() {
    if (ExperienceManager* experience = ExperienceManager::Instance())
        experience->SetExperienceItemPrecentage(0.f);
    // Cleared before the object is destroyed, so OnDestroy does not reset the share a second time.
    shareInForce = false;
    platform::Object::Destroy(gameObject());
}

void ExperienceCollectibleItem::OnDestroy() {
    if (!shareInForce) return;
    shareInForce = false;
    if (ExperienceManager* experience = ExperienceManager::Instance())
        experience->SetExperienceItemPrecentage(0.f);
}

}  // namespace Vorta
