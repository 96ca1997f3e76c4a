#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace Vorta {

class DFPConfiguration;

// A diagnostic: logs which of the publisher's apps named by the ad configuration are
// installed. Nothing runs on its own; nothing it finds is kept.
class SchemeStart : public platform::Behaviour {
    PLATFORM_TYPE(SchemeStart, platform::Behaviour)

  public:
    std::vector<std::string> installed;
    std::vector<std::string> notInstalled;

    // `config` is the ad configuration read so far; none: only the lists are logged.
    void BeginTest(const DFPConfiguration* config);
    void openApp(std::string url);
    void testURL(std::string url);
    void getPackage(std::string tf);

  private:
    static bool IsBlank(const std::string& text) { return text.empty() || text == " "; }
};

}  // namespace Vorta
