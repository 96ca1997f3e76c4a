/*
 * Converts the authored player to and from its data record, leaving the framework's fields to
 * Player and adding the device's.
 */
#include "game/flow/VortaPlayer.h"

#include "game/flow/VortaPlayerData.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaPlayer, "Vorta.VortaPlayer") {
    type.Field("Shiftcore", &Vorta::VortaPlayer::Shiftcore);
}

namespace Vorta {

using PlexaRunnerEngine::PlayerData;

std::shared_ptr<PlayerData> VortaPlayer::CreateDataInstance() const {
    return std::make_shared<VortaPlayerData>();
}

std::shared_ptr<PlayerData> VortaPlayer::ToData() const {
    // The static cast relies on Player::ToData returning the type that CreateDataInstance makes.
    auto data = std::static_pointer_cast<VortaPlayerData>(Player::ToData());
    if (Shiftcore) data->Shiftcore = Shiftcore->ToData();
    return data;
}

void VortaPlayer::FromData(const std::shared_ptr<PlayerData>& data) {
    Player::FromData(data);
    auto player = std::dynamic_pointer_cast<VortaPlayerData>(data);
    // With a plain framework record the cast gives null and the device keeps its values.
    if (player && Shiftcore) Shiftcore->FromData(player->Shiftcore);
}

}  // namespace Vorta
