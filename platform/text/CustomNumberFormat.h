#pragma once

#include <string>
#include <string_view>

#include "platform/text/DecimalNumber.h"

namespace platform {

// Custom numeric format strings the way the engine's runtime reads them: '0' (digit or zero),
// '#' (digit if significant), '.' (decimal point), ',' (grouping between digit placeholders;
// divides by 1000 right before the point or the end), '%' (per cent), quoted or '\'-escaped
// literals, anything else copied as is. Rounds half away from zero at the last shown digit.
class CustomNumberFormat {
  public:
    CustomNumberFormat() = delete;

    static std::string Apply(DecimalNumber number, std::string_view format);
};

}  // namespace platform
