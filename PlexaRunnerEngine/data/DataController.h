#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

class ISerializable;

// Holds the whole stored text of one data set, addressed by its data-kind number. The text
// is an envelope: the controller's tag as the only key, the record's own text as its value.
class DataController : public platform::Behaviour {
    PLATFORM_TYPE(DataController, platform::Behaviour)

  public:
    int ControllerType = 0;
    bool IsInitialized = false;

    // None until loaded, and when the data set is missing.
    const std::optional<std::string>& Data() const { return data_; }
    void SetData(std::optional<std::string> data) { data_ = std::move(data); }

    // Loads the text once; again only when forced.
    virtual void Init(bool forceLoad);
    virtual std::string GetDefaultDataAssetPath() const = 0;
    virtual std::string GetJsonTag() const = 0;
    // An empty path or extension means the controller's own.
    virtual void LoadData(const std::string& path, const std::string& extension) = 0;
    virtual void SaveData(const std::string& assetPath, const std::string& fileExtension) = 0;
    // Replaces the text in memory with the record's envelope; stores nothing.
    virtual void SetNewData(const ISerializable* dataToSave);
    virtual std::string ParseData(const ISerializable* dataToParse) const;

    // The text of a packaged text resource; none when there is no such resource. Each read
    // then sweeps the unused assets, except inside ReadInOneSweep.
    static std::optional<std::string> ReadTextAsset(const std::string& assetName);
    // Runs `reads`; the sweeps their text reads ask for are done once, after the last of them.
    static void ReadInOneSweep(const std::function<void()>& reads);

  private:
    void ReportUnreadableData() const;

    std::optional<std::string> data_;
};

}  // namespace PlexaRunnerEngine
