#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// What Require throws when a lookup the calling code cannot do without answers none. Its
// what() is "missing " and the registered name of what was looked for
// ("missing Vorta.VortaPopUpManager"). The engine catches it as it catches any exception of a
// callback: one log line, that callback ends, the frame goes on.
class MissingLookup : public std::runtime_error {
  public:
    explicit MissingLookup(const std::string& typeName);
};

}  // namespace platform
