#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/publisher/DFPGameConfiguration.h"

namespace Vorta {

// The publisher's remote ad configuration: one entry per publisher game. The reply reads
// from its member "data"; member names match without regard to letter case, and of two that
// differ only in case the first in the document counts. Only a reply that is not a JSON object
// fails. Everything else reads leniently: "data" missing or not an object, or a member of the
// wrong type (an int outside the int range included), takes its default; a list element of
// the wrong type is left out. Nothing of the text is trusted beyond these fields.
class DFPConfiguration {
  public:
    // `MaxInstalledApps` at this value or below: no limit.
    static constexpr int UNLIMITED_APPS = -1;

    // Not read.
    int Version = 0;
    // None when the document gives no list.
    std::shared_ptr<std::vector<std::shared_ptr<DFPGameConfiguration>>> GameConfigs;
    // At most this many installed publisher apps are reported; 0 means none.
    int MaxInstalledApps = UNLIMITED_APPS;

    // The configuration in a reply; none, with `reason` saying why, when the reply is not a
    // JSON object.
    static std::shared_ptr<DFPConfiguration> Deserialize(const std::string& reply,
                                                         std::string& reason);

    // The package name of every entry, in entry order (a missing name gives an empty slot).
    std::vector<std::string> GetPackages() const;
    // For each package in order, the scheme name of every entry of that package, in entry order.
    std::vector<std::string> GetSchemeNamesFromAndroidPackages(
        const std::vector<std::string>& packageList) const;
    // The first entry whose game name equals `name` exactly; none when there is none.
    std::shared_ptr<DFPGameConfiguration> GetGameConfigByName(const std::string& name) const;
    std::vector<std::string> GetGameSchemes() const;
};

}  // namespace Vorta
