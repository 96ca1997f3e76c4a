#pragma once

namespace Vorta {

// Data a controller can carry; screens derive their own.
class UIControllerData {
  public:
    virtual ~UIControllerData() = default;
};

}  // namespace Vorta
