#pragma once

#include <string>

namespace Vorta {

// One cell of a story page: its template name below "Story/Cells/".
struct StoryCellData {
    std::string Path;
};

}  // namespace Vorta
