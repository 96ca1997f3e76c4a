#pragma once

#include <string>

namespace Vorta {

// The publication dates and addresses of the publisher's legal documents, dates in seconds
// since 1 January 1970. A key the document lacks keeps its default (0 or empty).
struct LegalInfo {
    int privacyUpdate = 0;
    int appleprivacyUpdate = 0;
    int touUpdate = 0;
    int appletouUpdate = 0;
    std::string privacyUrl;
    std::string appleprivacyUrl;
    std::string touUrl;
    std::string appletouUrl;
};

}  // namespace Vorta
