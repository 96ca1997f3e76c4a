#pragma once

#include <string>
#include <vector>

namespace vorta_e2e {

// Runs the built `vorta` executable with arguments and collects what it printed.
struct VortaProcess {
    int exitCode = -1;
    std::string out;
    std::string err;

    static VortaProcess Run(const std::vector<std::string>& args);
};

}  // namespace vorta_e2e
