#pragma once

#include <string>

namespace Vorta {

// A remote host the game talks to, as a packaged one-line text asset ("Files/EventsHost",
// "Files/PublisherHost"...): the first line, blanks around it trimmed. A missing asset, an
// empty one or a blank first line all read empty, which means nothing is to be downloaded.
class HostSetting {
  public:
    HostSetting() = delete;

    static std::string Read(const std::string& asset);
};

}  // namespace Vorta
