// Feeds ad configuration replies, edited structurally, to their reader and its lookups. A reply
// reads exactly when it is a JSON object; every entry read is found again by its own name, its
// package gives at least its own scheme, and its thresholds bucket any count inside the list.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "JsonMutator.h"
#include "game/publisher/DFPConfiguration.h"
#include "game/publisher/DFPKeyValues.h"
#include "platform/log/Log.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckBuckets(const Vorta::DFPGameConfiguration::Thresholds& thresholds) {
    if (!thresholds || thresholds->empty()) return;
    for (int count :
         {std::numeric_limits<int>::min(), -1, 0, 7, 100, std::numeric_limits<int>::max()}) {
        const int bucket = std::stoi(Vorta::DFPKeyValues::Bucket(count, *thresholds));
        Check(bucket >= 0 && std::size_t(bucket) < thresholds->size());
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    return JsonMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Log::SetEchoEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto config = Vorta::DFPConfiguration::Deserialize(text, reason);
    const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    Check((config != nullptr) == document.is_object());
    if (!config) {
        Check(!reason.empty());
        return 0;
    }
    Check(config->MaxInstalledApps >= std::numeric_limits<int>::min());
    if (!config->GameConfigs) return 0;
    Check(config->GetPackages().size() == config->GameConfigs->size());
    Check(config->GetGameSchemes().size() == config->GameConfigs->size());
    for (const auto& game : *config->GameConfigs) {
        const auto found = config->GetGameConfigByName(game->GameName);
        Check(found && found->GameName == game->GameName);
        Check(!config->GetSchemeNamesFromAndroidPackages({game->PackageName}).empty());
        CheckBuckets(game->TimeSpentThresholds);
        CheckBuckets(game->TimesPlayedThresholds);
        CheckBuckets(game->MoneySpentThresholds);
    }
    return 0;
}
