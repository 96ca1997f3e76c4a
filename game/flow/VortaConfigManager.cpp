/*
 * Finds, compares and reads the game's configuration in two chained routines that Init starts.
 * GetConfigUrl picks an address from two packaged text files and hands it to RetrieveRemoteData,
 * which weighs the download against the copy already held. The chosen copy goes through
 * ParseObject into the four section records, or InitDefaultConfig fills them, and only then are
 * listeners told. A null JSON value stands for "no usable copy" throughout the helpers. Init also
 * sets the static folder path and section key, so it must come before any disk access or parsing.
 */
#include "game/flow/VortaConfigManager.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

PLATFORM_REGISTER(Vorta::VortaConfigManager, "Vorta.VortaConfigManager") {
    type.Field("RequestTimeout", &Vorta::VortaConfigManager::RequestTimeout);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;
using PlexaRunnerEngine::JsonUtils;

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    // An empty text gives an empty list, so callers check before taking the first part. A
    // separator at the very end adds no part, while "a,,b" keeps the empty one in the middle.
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

// A line's build-type name and base address, separated by blanks.
std::pair<std::string, std::string> NameAndAddress(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    std::string address;
    // Reading word by word also drops a carriage return left by a Windows line ending. A line with
    // a single word leaves the address empty.
    words >> name >> address;
    return {name, address};
}

}  // namespace

VortaConfigManager* VortaConfigManager::Instance() {
    return TakeOver<VortaConfigManager>();
}

void VortaConfigManager::RestoreFromPreviousInstance(VortaConfigManager* manager) {
    RetirePreviousInstances(manager, [manager](ConfigManager& previous) {
        // The records are not copied; when the old manager had been initialised, the new one
        // starts a load of its own.
        if (previous.IsInitialized && !manager->IsInitialized) manager->Init(false);
    });
}

void VortaConfigManager::Init(bool forceInit) {
    ConfigManager::Init(forceInit);
    CurrentFilePath = platform::Application::persistentDataPath() + "/";
    JSON_SECTION = ANDROID_JSON_SECTION;
    // Only these two sections are cleared. The aliens and items records keep their earlier values
    // until the new load replaces them.
    CurrentBuildConfig = nullptr;
    AppConfig = nullptr;
    // The second routine starts from the callback, because the address is known only once the
    // first one has decided. This happens on every Init, whatever forceInit says.
    StartRoutine(GetConfigUrl([this](std::string url) { StartRoutine(RetrieveRemoteData(url)); }));
}

void VortaConfigManager::LoadLocalData() {
    ConfigManager::LoadLocalData();
}

void VortaConfigManager::LoadRemoteData() {
    ConfigManager::LoadRemoteData();
}

void VortaConfigManager::RaiseOnLocalDataLoaded(bool success) {
    ConfigManager::RaiseOnLocalDataLoaded(success);
}

std::string VortaConfigManager::DocumentAddress(const std::string& lines,
                                                std::string_view buildType) {
    // A blank line parses to an empty name, so an empty build type would match it without this
    // check.
    if (buildType.empty()) return {};
    for (const std::string& line : Split(lines, '\n')) {
        // The first line with exactly this name decides. The line "Default base/" gives
        // "base/config.json"; no slash is added, so the base address has to bring its own.
        auto [name, address] = NameAndAddress(line);
        if (name != buildType) continue;
        // No base address means no download.
        return address.empty() ? std::string() : address + std::string(CONFIG_DOCUMENT_NAME);
    }
    return {};
}

bool VortaConfigManager::Succeeded(const platform::HttpRequest& request) {
    return !request.IsNetworkError() && !request.IsHttpError();
}

std::string VortaConfigManager::ErrorOf(const platform::HttpRequest& request) {
    if (request.IsNetworkError()) return request.Error();
    // Without a network error the host did reply, so the status is what describes the failure, as
    // in "HTTP 404".
    return "HTTP " + std::to_string(request.StatusCode());
}

// Calls the callback exactly once on every path, possibly with an empty address, since
// RetrieveRemoteData and the final notification depend on it.
platform::Routine VortaConfigManager::GetConfigUrl(std::function<void(std::string)> callback) {
    const std::optional<std::string> urls =
        platform::Resources::LoadText(std::string(CONFIG_URLS_ASSET));
    // Worked out first because each early exit below uses it; it stays empty when the address list
    // is missing or has no default line.
    const std::string fallback = urls ? DocumentAddress(*urls, DEFAULT_BUILD_TYPE) : std::string();
    const std::optional<std::string> type =
        platform::Resources::LoadText(std::string(CONFIG_TYPE_ASSET));
    if (!type) {
        callback(fallback);
        co_return;
    }
    const std::vector<std::string> parts = Split(*type, ',');
    // The text has the form "type,platform". With an empty text the type is empty too, and
    // DocumentAddress then leads to the fallback.
    CompilationType = parts.empty() ? std::string() : parts[0];
    SetPlatform(parts.size() > 1 ? parts[1] : std::string());
    if (!urls) {
        callback(fallback);
        co_return;
    }
    const std::string candidate = DocumentAddress(*urls, *CompilationType);
    if (candidate.empty()) {
        callback(fallback);
        co_return;
    }
    // Requests the document only to learn whether the address answers; the body is dropped and
    // RetrieveRemoteData fetches it again. The fallback is not tried out in this way.
    std::shared_ptr<platform::HttpRequest> check = platform::Http::Get(candidate, RequestTimeout);
    co_await check;
    callback(Succeeded(*check) ? candidate : fallback);
}

// The address is taken by value because the routine goes on after the caller's string is gone.
platform::Routine VortaConfigManager::RetrieveRemoteData(std::string fileUrl) {
    // Settled before the download, so every failure below already has its replacement at hand.
    const nlohmann::json saved = CheckResourcesAndSD();
    bool success = true;
    if (fileUrl.empty()) {
        platform::Log::Info(
            "[VortaConfigManager] No configuration address is set: nothing is downloaded");
        success = ParseSavedCopy(saved);
    } else {
        Debug::Log("[VortaConfigManager] Reading url: " + fileUrl);
        std::shared_ptr<platform::HttpRequest> download =
            platform::Http::Get(fileUrl, RequestTimeout);
        co_await download;
        success = ReadDownload(*download, saved);
    }
    // Comes after the sections are filled, so that listeners can read them at once. False means
    // the defaults were set.
    NotifyConfigLoaded(success);
    co_await platform::NextFrame{};
}

// Ends in one of three ways: a failed or malformed download falls back to the saved copy, one that
// is not newer leaves the saved copy in use, and a newer one is written to disk and read.
bool VortaConfigManager::ReadDownload(const platform::HttpRequest& request,
                                      const nlohmann::json& saved) {
    if (!Succeeded(request)) {
        Debug::Log("[VortaConfigManager] Url connection problem. " +
                   std::string(saved.is_null() ? "Not file in disk. Creating default..."
                                               : "Reading file from disk. ") +
                   "\n" + ErrorOf(request));
        return ParseSavedCopy(saved);
    }
    const nlohmann::json downloaded = ParseCopy(request.Text());
    if (!IsWellFormedCopy(downloaded)) {
        if (!saved.is_null())
            Debug::Log(
                "[VortaConfigManager] Remote configuration file is empty or doesn't have a "
                "version number.");
        return ParseSavedCopy(saved);
    }
    // An equal version counts as already held: with 12 saved, a downloaded 12 is ignored and a 13
    // is taken.
    if (!saved.is_null() && VersionOf(saved) >= VersionOf(downloaded)) {
        Debug::Log(
            "[VortaConfigManager] Configuration file already downloaded. Not saving to disk");
        ParseObject(saved);
        return true;
    }
    Debug::Log(saved.is_null() ? "[VortaConfigManager] Creating local configuration file"
                               : "[VortaConfigManager] New configuration file. Saving to disk");
    // Stores the text as received, not a re-serialised form. A failed write is only logged, and
    // the download is still used for this session.
    WriteFileToDisk(CONFIG_FILE_NAME, request.Text());
    ParseObject(downloaded);
    return true;
}

bool VortaConfigManager::ParseSavedCopy(const nlohmann::json& saved) {
    if (saved.is_null()) {
        InitDefaultConfig();
        return false;
    }
    ParseObject(saved);
    return true;
}

nlohmann::json VortaConfigManager::ParseCopy(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    nlohmann::json copy = JsonUtils::Parse(*text);
    // Text that is not JSON comes back as a discarded value; turning it into null leaves callers
    // one case to test. A missing text gives null without a warning.
    if (copy.is_discarded()) {
        SerializingException("not a JSON text");
        return nullptr;
    }
    return copy;
}

bool VortaConfigManager::HasVersion(const nlohmann::json& copy) {
    // Asks only whether the key is present. A packaged or disk copy with an unreadable version
    // passes and then counts as version 0.
    return copy.is_object() && copy.contains(VERSION_SECTION);
}

int VortaConfigManager::VersionOf(const nlohmann::json& copy) {
    const std::optional<std::string> text =
        JsonUtils::DeserializeStringParam(VERSION_SECTION, copy, "");
    if (!text) return 0;
    // "12" gives 12 and "abc" gives 0, so a copy with an unreadable number loses to any positive
    // version.
    return JsonUtils::ParseInt(*text).value_or(0);
}

// Stricter than HasVersion because a download may replace the file on disk. The order matters:
// at() throws on a missing key and get() on a value that is not a string, so each is tested
// beforehand. A version written as a bare number is refused.
bool VortaConfigManager::IsWellFormedCopy(const nlohmann::json& copy) {
    if (!HasVersion(copy)) return false;
    const nlohmann::json& version = copy.at(VERSION_SECTION);
    if (!version.is_string() || !JsonUtils::ParseInt(version.get<std::string>())) return false;
    // Init puts this same key in JSON_SECTION, so an accepted download has the section ParseObject
    // will look for.
    const nlohmann::json* section = JsonUtils::FindValue(ANDROID_JSON_SECTION, copy);
    return section && section->is_object();
}

nlohmann::json VortaConfigManager::CheckResourcesAndSD() {
    const nlohmann::json packaged = ParseCopy(ReadFileFromResources(CONFIG_FILE_NAME));
    const nlohmann::json disk = ParseCopy(ReadFileFromDisk(CONFIG_FILE_NAME));
    // The packaged copy is the baseline: without its version the disk copy is not used either,
    // leaving a well-formed download or the defaults.
    if (!HasVersion(packaged)) {
        Debug::Log("[VortaConfigManager] Return null for config...this is a problem dude");
        return nullptr;
    }
    if (!HasVersion(disk)) {
        Debug::Log("[VortaConfigManager] No Disk json, returning Resources config");
        return packaged;
    }
    // On a tie the disk copy wins. With 7 on disk, a packaged 7 changes nothing, but an installed
    // build that packs 8 takes over.
    if (VersionOf(disk) >= VersionOf(packaged)) {
        Debug::Log("[VortaConfigManager] Return Disk config");
        return disk;
    }
    Debug::Log("[VortaConfigManager] Return Resources config");
    return packaged;
}

void VortaConfigManager::WriteFileToDisk(std::string_view fileName, const std::string& contents) {
    if (fileName != CONFIG_FILE_NAME && fileName != EVENTS_FILE_NAME) {
        platform::Log::Warning("[VortaConfigManager] Refusing to write the unknown file \"" +
                               std::string(fileName) + "\"");
        return;
    }
    // Called for its side effect of creating the folder; the file call below takes the bare file
    // name.
    GetPath(fileName, CONFIG_FILE_EXTENSION);
    if (!platform::Files::WriteAllText(std::string(fileName) + std::string(CONFIG_FILE_EXTENSION),
                                       contents))
        platform::Log::Warning("[VortaConfigManager] Could not write " + std::string(fileName) +
                               std::string(CONFIG_FILE_EXTENSION));
}

std::string VortaConfigManager::GetPath(std::string_view fileName, std::string_view extension) {
    std::error_code ignored;
    // A failure here is not reported, but shows up when the file is then read or written. An
    // existing folder is no error.
    std::filesystem::create_directories(CurrentFilePath, ignored);
    return CurrentFilePath + std::string(fileName) + std::string(extension);
}

std::optional<std::string> VortaConfigManager::ReadFileFromResources(std::string_view fileName) {
    // The asset name carries no extension, unlike the name on disk: "config" becomes
    // "Files/JSon/config".
    return platform::Resources::LoadText(std::string(CONFIG_ASSETS_FOLDER) + std::string(fileName));
}

std::optional<std::string> VortaConfigManager::ReadFileFromDisk(std::string_view fileName) {
    GetPath(fileName, CONFIG_FILE_EXTENSION);
    std::optional<std::string> text =
        platform::Files::ReadAllText(std::string(fileName) + std::string(CONFIG_FILE_EXTENSION));
    if (!text) Debug::Log("[VortaConfigManager] Could not read " + std::string(fileName));
    return text;
}

void VortaConfigManager::SetPlatform(const std::string& /*platform*/) {
    // The argument is ignored, so the platform named in the type file has no effect on the flag.
    IsIOS = false;
}

void VortaConfigManager::InitDefaultConfig() {
    platform::Log::Warning("[VortaConfigManager] No configuration could be read: using defaults");
    CurrentBuildConfig = std::make_shared<CurrentBuildConfigData>();
    AppConfig = std::make_shared<AppConfigData>();
    // Unlike the two records above, aliens and items records from an earlier load are kept rather
    // than reset to defaults.
    if (!AliensConfig) AliensConfig = std::make_shared<AliensConfigData>();
    if (!ItemsConfig) ItemsConfig = std::make_shared<ItemsConfigData>();
}

void VortaConfigManager::NotifyConfigLoaded(bool success) {
    RaiseOnConfigLoadFinished(success);
}

// Heard in every build: a copy that does not read is the only trace of a broken file.
void VortaConfigManager::SerializingException(std::string_view what) {
    platform::Log::Warning("[VortaConfigManager] Exception parsing config json: " +
                           std::string(what));
}

// Reads one platform section of the document into the four records. The check comes before any
// record is replaced, so a rejected document cannot leave a mix of old and new sections.
void VortaConfigManager::ParseObject(const nlohmann::json& document) {
    const nlohmann::json* section = JsonUtils::FindValue(JSON_SECTION, document);
    // A platform section that is not an object cannot be read; the sections stay as they are.
    if (!section || !section->is_object()) {
        Debug::Log("[VortaConfigManager] ResponseObject null or there is no Json section : " +
                   JSON_SECTION);
        return;
    }
    // Each section present is read from its own text; a missing one takes its creation values.
    auto read = [section](auto& record, std::string_view key) {
        // A new record is made each time instead of refilling the old one, so anyone still holding
        // the previous pointer keeps unchanged values.
        record = std::make_shared<typename std::decay_t<decltype(record)>::element_type>();
        const nlohmann::json* value = JsonUtils::FindValue(key, *section);
        // The records parse text, so the section found is turned back into a string first.
        if (value) record->ParseJson(value->dump());
        return value != nullptr;
    };
    // The result of read decides only whether the section is logged; the record has been replaced
    // in either case, so the pointer can be used in the message.
    if (read(CurrentBuildConfig, CurrentBuildConfigData::JSON_NODE_NAME))
        Debug::Log("[VortaConfigManager] CurrentBuild: " + CurrentBuildConfig->ToString() + " -- " +
                   (CurrentBuildConfig->IsLastestBuild() ? "True" : "False"));
    if (read(AppConfig, AppConfigData::JSON_NODE_NAME))
        Debug::Log("[VortaConfigManager] AppConfig: " + AppConfig->ToString());
    if (read(AliensConfig, AliensConfigData::JSON_NODE_NAME))
        Debug::Log("[VortaConfigManager] AliensConfig: " + AliensConfig->ToString());
    if (read(ItemsConfig, ItemsConfigData::JSON_NODE_NAME))
        Debug::Log("[VortaConfigManager] ItemsConfig: " + ItemsConfig->ToString());
}

}  // namespace Vorta
