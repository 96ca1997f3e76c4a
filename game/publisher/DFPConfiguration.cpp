#include "game/publisher/DFPConfiguration.h"

namespace Vorta {

std::vector<std::string> DFPConfiguration::GetPackages() const {
    return PackageNames;
}

}  // namespace Vorta
