/*
 * Downloads the ad configuration and starts the ads client with this game's entry. Awake builds
 * the address, Start launches GetConfig as a routine, and a reply that arrives goes to Initialize,
 * which parses it, looks the entry up and passes it to the client. At quit the client's counters
 * are written back from here.
 */
#include "game/publisher/DFPManager.h"

#include "game/publisher/DFP.h"
#include "game/services/HostSetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"

PLATFORM_REGISTER(Vorta::DFPManager, "Vorta.DFPManager") {
    type.Field("GameName", &Vorta::DFPManager::GameName)
        .Field("TargetVersion", &Vorta::DFPManager::TargetVersion);
}

namespace Vorta {

using platform::Log;

float DFPManager::DeviceDiagonalSizeInInches() {
    return platform::DeviceInfo::screenDiagonalInches();
}

void DFPManager::Awake() {
    platform::Object::DontDestroyOnLoad(gameObject());
    const std::string host = HostSetting::Read(ADS_HOST_ASSET);
    // An empty host leaves the whole address empty instead of a bare path, because GetConfig takes
    // an empty address as the sign to download nothing.
    ConfigURL = host.empty() ? host : host + CONFIG_PATH;
}

void DFPManager::Start() {
    instance = this;
    SetPhoneOrTablet();
    const std::shared_ptr<DFP> client = DFP::Instance();
    // An already initialised client needs no second download; the phone test above and the line
    // below run either way.
    if (!client->Initialized()) StartRoutine(GetConfig());
    client->debugString = "prod";
}

void DFPManager::SetPhoneOrTablet() {
    const std::shared_ptr<DFP> client = DFP::Instance();
    client->isPhone = DeviceDiagonalSizeInInches() <= platform::DeviceInfo::kPhoneMaxDiagonalInches;
}

platform::Routine DFPManager::GetConfig() {
    if (ConfigURL.empty()) {
        Log::Info("[DFPManager] No ads host is set: the ad configuration is not downloaded");
        co_return;
    }
    std::shared_ptr<platform::HttpRequest> request =
        platform::Http::Get(ConfigURL, REQUEST_TIMEOUT);
    co_await request;
    // A reply that arrives ends the tries, even if Initialize then finds it empty or cannot parse
    // it.
    if (!request->IsNetworkError() && !request->IsHttpError()) {
        Initialize(request->Text());
        co_return;
    }
    Log::Warning("[DFPManager] the ad configuration did not arrive: " +
                 (request->IsNetworkError() ? request->Error()
                                            : "status " + std::to_string(request->StatusCode())));
    // The count is a member, so it carries over to the new routine started below: failures leave
    // 2, 1 and 0, and the third ends here without another wait.
    if (--attempts <= 0) co_return;
    co_await platform::WaitForSeconds{RETRY_WAIT};
    StartRoutine(GetConfig());
}

void DFPManager::Initialize(const std::string& json) {
    if (json.empty()) return;
    std::string reason;
    std::shared_ptr<DFPConfiguration> read = DFPConfiguration::Deserialize(json, reason);
    if (!read) {
        Log::Warning("[DFPManager] Deserialization of DFPConfiguration failed!: " + reason);
        return;
    }
    // Replaced only after a successful parse, so a malformed reply leaves an earlier configuration
    // in place.
    Config = std::move(read);
    std::shared_ptr<DFPGameConfiguration> entry = Config->GetGameConfigByName(GameName);
    if (!entry) return;
    const std::shared_ptr<DFP> client = DFP::Instance();
    client->Initialize(entry);
    client->RequestBanner();
    client->GetKeyValues();
}

void DFPManager::OnApplicationQuit() {
    const std::shared_ptr<DFP> client = DFP::Instance();
    const std::shared_ptr<DFPKeyValues> counters = client->keyValues;
    if (!counters) return;
    counters->saveTimeSpent();
    counters->saveTimesPlayed();
    counters->saveMoneySpent();
}

}  // namespace Vorta
