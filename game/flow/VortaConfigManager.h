#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "game/flow/AliensConfigData.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/CurrentBuildConfigData.h"
#include "game/flow/ItemsConfigData.h"
#include "platform/loop/Routine.h"
#include "platform/net/HttpRequest.h"

namespace Vorta {

// The game's configuration loader. Of the packaged copy, the one saved in the persistent folder
// and the one downloaded at every start, the newest by "json_version" is read into the four
// sections; a newer, well-formed download replaces the saved copy.
class VortaConfigManager : public PlexaRunnerEngine::ConfigManager {
    PLATFORM_TYPE(VortaConfigManager, PlexaRunnerEngine::ConfigManager)

  public:
    static constexpr std::string_view ANDROID_JSON_SECTION = "android";
    static constexpr std::string_view VERSION_SECTION = "json_version";
    static constexpr std::string_view CONFIG_FILE_NAME = "config";
    static constexpr std::string_view CONFIG_FILE_EXTENSION = ".json";
    // The other file the game keeps in the persistent folder: the progression's events feed.
    static constexpr std::string_view EVENTS_FILE_NAME = "events";
    static constexpr std::string_view CONFIG_URLS_ASSET = "Files/ConfigFile";
    static constexpr std::string_view CONFIG_TYPE_ASSET = "Files/ConfigType";
    static constexpr std::string_view CONFIG_ASSETS_FOLDER = "Files/JSon/";
    static constexpr std::string_view DEFAULT_BUILD_TYPE = "Default";
    static constexpr std::string_view CONFIG_DOCUMENT_NAME = "config.json";

    // Set by every Init: the persistent folder followed by "/", and the platform section's key.
    static inline std::string CurrentFilePath;
    static inline std::string JSON_SECTION;

    std::shared_ptr<CurrentBuildConfigData> CurrentBuildConfig;
    std::shared_ptr<AppConfigData> AppConfig;
    std::shared_ptr<AliensConfigData> AliensConfig;
    std::shared_ptr<ItemsConfigData> ItemsConfig;
    bool IsIOS = false;
    std::optional<std::string> CompilationType;
    // Both requests give up after this long, so a silent host cannot hold the start-up.
    float RequestTimeout = 10.f;

    static VortaConfigManager* Instance();
    static void RestoreFromPreviousInstance(VortaConfigManager* manager);

    void Init(bool forceInit) override;
    void LoadLocalData() override;
    void LoadRemoteData() override;
    void RaiseOnLocalDataLoaded(bool success) override;

    // Only the two fixed names of the persistent folder are written; any failure is logged.
    static void WriteFileToDisk(std::string_view fileName, const std::string& contents);
    static std::string GetPath(std::string_view fileName, std::string_view extension);
    static std::optional<std::string> ReadFileFromResources(std::string_view fileName);
    static std::optional<std::string> ReadFileFromDisk(std::string_view fileName);
    // The copy a download must beat; null when the packaged copy is unusable.
    nlohmann::json CheckResourcesAndSD();
    void SetPlatform(const std::string& platform);
    // Every section a reader expects, with its creation values.
    void InitDefaultConfig();
    void NotifyConfigLoaded(bool success);
    static void SerializingException(std::string_view what);
    void ParseObject(const nlohmann::json& document);

  private:
    platform::Routine GetConfigUrl(std::function<void(std::string)> callback);
    platform::Routine RetrieveRemoteData(std::string fileUrl);

    // The text parsed; null, logged, when it is not JSON.
    static nlohmann::json ParseCopy(const std::optional<std::string>& text);
    static bool HasVersion(const nlohmann::json& copy);
    // The version number; 0 when it is not text holding a decimal integer.
    static int VersionOf(const nlohmann::json& copy);
    // What may be saved and read: an object with a decimal version and a platform section.
    static bool IsWellFormedCopy(const nlohmann::json& copy);
    // The base address of the build type's line with the document's name appended; empty when
    // no line names it or its address is empty.
    static std::string DocumentAddress(const std::string& lines, std::string_view buildType);
    // A finished request that reached the host and got a reply it can use.
    static bool Succeeded(const platform::HttpRequest& request);
    static std::string ErrorOf(const platform::HttpRequest& request);
    // Parses the saved copy, or sets the defaults when there is none; false for the defaults.
    bool ParseSavedCopy(const nlohmann::json& saved);
    bool ReadDownload(const platform::HttpRequest& request, const nlohmann::json& saved);
};

}  // namespace Vorta
