#pragma once

#include <string>
#include <vector>

namespace Vorta {

// The publisher's remote ad configuration: one entry per publisher game. The ads manager
// reads and completes it; the start-up only asks which app packages it names.
class DFPConfiguration {
  public:
    // The package name of every entry, in entry order (a missing name gives an empty slot).
    std::vector<std::string> GetPackages() const;

    // Each entry's package name, as read; the ads manager fills it.
    std::vector<std::string> PackageNames;
};

}  // namespace Vorta
