/*
 * Reads an achievement from its JSON map and judges completion from the progress stored under its
 * id.
 */
#include "game/progression/ArchievementsData.h"

#include "platform/storage/Prefs.h"

namespace Vorta {

std::shared_ptr<ArchievementsData> ArchievementsData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(&objectDict);
}

float ArchievementsData::GetCurrentProgress() const {
    return platform::Prefs::GetFloat(Id, 0.f);
}

bool ArchievementsData::IsCompleted() const {
    // An amount of 0 counts as completed with nothing stored.
    return GetCurrentProgress() >= Amount;
}

}  // namespace Vorta
