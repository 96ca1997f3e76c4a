/*
 * Reads a region record and limits its repetition count before the record is used.
 */
#include "PlexaRunnerEngine/track/ModuleFilterData.h"

#include "platform/log/Log.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleFilterData> ModuleFilterData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto filter = ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
    // 10000 is kept and 10001 becomes 1. Zero and negative counts pass unchanged, since the
    // generator gives them meanings of their own.
    if (filter && filter->Repetitions > kMaxRepetitions) {
        platform::Log::Warning("[ModuleFilterData] A region repeats " +
                               std::to_string(filter->Repetitions) + " times, more than the " +
                               std::to_string(kMaxRepetitions) + " allowed: it is used once");
        filter->Repetitions = 1;
    }
    return filter;
}

}  // namespace PlexaRunnerEngine
