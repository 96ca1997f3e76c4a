#pragma once

#include <string>

namespace PlexaRunnerEngine {

// The untyped side of the record contract: all a data controller needs to store a record of
// any kind is its own text.
class ISerializable {
  public:
    virtual ~ISerializable() = default;
    virtual std::string Serialize() const = 0;
};

}  // namespace PlexaRunnerEngine
