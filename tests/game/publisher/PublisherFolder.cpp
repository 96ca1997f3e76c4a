/*
 * Fills a temporary resource folder for tests, with host files that each setter truncates and
 * rewrites as one line.
 */
#include "game/publisher/PublisherFolder.h"

#include <fstream>

namespace Vorta::testing {

PublisherFolder::PublisherFolder(const std::string& host) {
    // The directories come first: an ofstream creates a missing file but not its folder, and these
    // temporaries would fail without a word.
    std::filesystem::create_directories(Path() / "Files");
    std::filesystem::create_directories(Path() / "Scenes");
    std::ofstream(Path() / "Scenes/BuildList.json") << R"({"scenes": ["", "Next"]})";
    std::ofstream(Path() / "Scenes/Next.json") << R"({"name": "Next", "objects": []})";
    std::ofstream(Path() / "terms.html") << "packaged terms";
    std::ofstream(Path() / "privacy.html") << "packaged privacy";
    SetHost(host);
    SetAdsHost("");
}

void PublisherFolder::SetHost(const std::string& host) const {
    std::ofstream(Path() / "Files/PublisherHost.txt") << host << "\n";
}

void PublisherFolder::SetAdsHost(const std::string& host) const {
    std::ofstream(Path() / "Files/AdsHost.txt") << host << "\n";
}

}  // namespace Vorta::testing
