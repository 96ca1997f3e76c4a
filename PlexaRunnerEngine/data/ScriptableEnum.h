#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"

namespace PlexaRunnerEngine {

// An enumeration kept as a data asset: `values` holds the names, a name's value is its index.
// T is the derived asset type, registered with its "values" field.
template <class T>
class ScriptableEnum : public platform::DataAsset {
    PLATFORM_TYPE(ScriptableEnum, platform::DataAsset)

  public:
    static constexpr const char* ENUMS_PATH = "Enums";

    std::vector<std::string> values;

    // The first asset of type T under "Enums", found once and kept while it stays loaded;
    // null when there is none.
    static T* Instance() {
        if (T* cached = Cached().Get()) return cached;
        auto assets = platform::Resources::LoadAll<T>(ENUMS_PATH);
        if (assets.empty()) return nullptr;
        Cached() = assets.front();
        return assets.front();
    }

    // -1 for empty text or no match; otherwise the index of the first non-empty name equal to it.
    virtual int GetEnumFromString(const std::string& enumValue) const {
        if (enumValue.empty()) return -1;
        for (size_t i = 0; i < values.size(); ++i)
            if (!values[i].empty() && values[i] == enumValue) return static_cast<int>(i);
        return -1;
    }
    // None for a value outside the names.
    virtual std::optional<std::string> GetStringFromEnum(int enumValue) const {
        if (enumValue < 0 || enumValue >= static_cast<int>(values.size())) return std::nullopt;
        return values[enumValue];
    }
    virtual const std::vector<std::string>& GetValuesArray() const { return values; }
    virtual std::vector<int> GetIntArray() const {
        std::vector<int> indices(values.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
        return indices;
    }

  private:
    static platform::Ref<T>& Cached() {
        static platform::Ref<T> cached;
        return cached;
    }
};

}  // namespace PlexaRunnerEngine
