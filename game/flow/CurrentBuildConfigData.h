#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorta {

// The configuration's "current_build" section; read for diagnostics only.
class CurrentBuildConfigData {
  public:
    static constexpr std::string_view JSON_NODE_NAME = "current_build";
    static constexpr std::string_view TAG_VERSION = "version";
    static constexpr std::string_view TAG_FORCEUPDATE = "force_update";
    static constexpr std::string_view TAG_UPDATEMESSAGE = "update_meesage";
    static constexpr std::string_view TAG_UPDATEDOWNLOADLINK = "update_download_link";
    static constexpr std::string_view LASTEST_BUILD = "2.0.0";

    // Absent when the document holds a value that is not text.
    std::optional<std::string> version = "0.0.0";
    bool forceUpdate = false;
    std::optional<std::string> updateMessage = "none";
    std::optional<std::string> updateDownloadLink = "none";

    // When the text is an object its keys are read; anything else leaves the record unchanged.
    void ParseJson(const std::string& jsonNode);
    bool IsLastestBuild() const;
    std::string ToJson() const;
    std::string ToString() const;
};

}  // namespace Vorta
