/*
 * Builds the exception text: type name "Foo" gives "missing Foo".
 */
#include "platform/core/MissingLookup.h"

namespace platform {

MissingLookup::MissingLookup(const std::string& typeName)
    : std::runtime_error("missing " + typeName) {}

}  // namespace platform
