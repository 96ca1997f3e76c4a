/*
 * Loads the shared counters from the client's game entry before handing them to the interstitial
 * request; without an entry they keep what they hold.
 */
#include "game/publisher/InterstitialOnPlay.h"

#include "game/publisher/DFP.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::InterstitialOnPlay, "Vorta.InterstitialOnPlay") {}

namespace Vorta {

void InterstitialOnPlay::Start() {
    const std::shared_ptr<DFP> client = DFP::Instance();
    const std::shared_ptr<DFPKeyValues> counters = DFPKeyValues::Instance();
    counters->LoadValues(client->DFPGameConfig());
    client->RequestInterstitial(counters);
}

}  // namespace Vorta
