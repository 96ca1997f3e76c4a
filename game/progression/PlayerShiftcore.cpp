/*
 * Copies the device's level and experience between the authored template and a player record, in
 * both directions and unchecked.
 */
#include "game/progression/PlayerShiftcore.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::PlayerShiftcore, "Vorta.PlayerShiftcore") {
    type.Field("Level", &Vorta::PlayerShiftcore::Level);
    type.Field("Exp", &Vorta::PlayerShiftcore::Exp);
}

namespace Vorta {

std::shared_ptr<PlayerShiftcoreData> PlayerShiftcore::ToData() const {
    // A new record on each call, so later changes to it do not reach the template.
    auto data = std::make_shared<PlayerShiftcoreData>();
    data->Level = Level;
    data->Exp = Exp;
    return data;
}

void PlayerShiftcore::FromData(const std::shared_ptr<PlayerShiftcoreData>& data) {
    if (!data) return;
    Level = data->Level;
    Exp = data->Exp;
}

}  // namespace Vorta
