#pragma once

#include <memory>
#include <string>

#include "game/publisher/DFPConfiguration.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// Fetches the publisher's ad configuration once per application, from the host the packaged
// setting names (none set: nothing is fetched, the log says so), and hands this game's entry,
// found by GameName, to the ads client, which then requests its banner and loads its targeting
// counters. A failed download is tried again 0.5 s after its reply, three tries in all; then
// the client stays uninitialised. A reply without this game's entry is kept in Config. It also
// decides, once, whether the device is a phone. Kept across scene loads; at quit it saves the
// client's counters, when they were ever loaded.
class DFPManager : public platform::Behaviour {
    PLATFORM_TYPE(DFPManager, platform::Behaviour)

  public:
    // One line: the publisher's web site; empty means nothing is downloaded.
    static constexpr const char* ADS_HOST_ASSET = "Files/AdsHost";
    static constexpr const char* CONFIG_PATH = "/papi/v2/config/dfputility";
    // Seconds a download may take.
    static constexpr double REQUEST_TIMEOUT = 10.0;
    static constexpr float RETRY_WAIT = 0.5f;

    std::string GameName;
    // Not read.
    int TargetVersion = 0;

    std::shared_ptr<DFPConfiguration> Config;
    // The host setting followed by CONFIG_PATH; empty without a host.
    std::string ConfigURL;
    int attempts = 3;

    // The manager once it has started; none before.
    static DFPManager* Instance() { return instance.Get(); }
    static float DeviceDiagonalSizeInInches();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    platform::Routine GetConfig();
    void Initialize(const std::string& json);
    void SetPhoneOrTablet();

  private:
    static inline platform::Ref<DFPManager> instance;
};

}  // namespace Vorta
