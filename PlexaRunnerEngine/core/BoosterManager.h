#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/BoosterListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class DataManager;

// The booster catalogue, held for the whole application.
class BoosterManager : public Singleton<BoosterManager> {
    PLATFORM_TYPE(BoosterManager, Singleton<BoosterManager>)

  public:
    static constexpr std::string_view BOOSTERS_PATH = "Boosters/";

    // None until loaded, and when the stored text holds no list.
    std::shared_ptr<BoosterListData> BoostersList;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;

    // Every call takes the registry's data manager and loads.
    virtual void Init(bool forceLoad);
    virtual std::vector<std::shared_ptr<BoosterData>> GetAllBoosters();
    virtual std::shared_ptr<BoosterData> GetBooster(const std::string& boosterId);
    // A copy of the booster's template under the playing character, started; nothing for an
    // unknown id or a template that does not load.
    virtual void UseBooster(const std::string& boosterId);
    std::shared_ptr<BoosterListData> LoadAllBoosters(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
