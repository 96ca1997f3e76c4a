/*
 * Answers questions about folders and files from memory while a fresh stat shows them unchanged,
 * and reads them again otherwise. Listed does this for Files and Named, and Document does it for
 * itself. Inside makes no such check: it keeps its answers in the folder's listing, so they vanish
 * when the folder is listed anew. Pointers handed out point into a listing and hold only until
 * that folder is read again, while a document is shared and outlives its entry.
 */
#include "platform/core/ResourceFiles.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/core/JsonDocument.h"
#include "platform/core/Resources.h"
#include "platform/loop/Engine.h"

namespace platform {
namespace fs = std::filesystem;

PLATFORM_ENGINE_SYSTEM(ResourceFiles, 0);

namespace {

constexpr time_t kSettleSeconds = 2;

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool ResourceFiles::Signature::Matches(const struct stat& status) const {
    return settled && device == status.st_dev && inode == status.st_ino && size == status.st_size &&
           SameTime(modified, status.st_mtim) && SameTime(changed, status.st_ctim);
}

ResourceFiles::Signature ResourceFiles::Signature::Of(const struct stat& status) {
    // The later of the two times counts. A file last changed at second 100 and read at 101 is not
    // settled, so Matches refuses it next time; read at 102, it is settled.
    const time_t last = std::max(status.st_mtim.tv_sec, status.st_ctim.tv_sec);
    return Signature{status.st_dev,  status.st_ino,  status.st_size,
                     status.st_mtim, status.st_ctim, std::time(nullptr) - last >= kSettleSeconds};
}

ResourceFiles::Listing* ResourceFiles::Listed(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        listings_.erase(folder.string());
        return nullptr;
    }
    Listing& listing = listings_[folder.string()];
    if (listing.signature.Matches(status)) return &listing;
    // The signature comes from the stat made before the folder is read, so a change that lands
    // after that stat can show as a mismatch at the next call.
    listing = Listing{Signature::Of(status), {}, {}, {}};
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) listing.files.push_back(entry.path());
    // Sorted before grouping, so each list in byStem comes out sorted too.
    std::sort(listing.files.begin(), listing.files.end());
    for (const auto& file : listing.files) listing.byStem[file.stem().string()].push_back(file);
    return &listing;
}

const std::vector<fs::path>* ResourceFiles::Files(const fs::path& folder) {
    Listing* listing = Listed(folder);
    return listing ? &listing->files : nullptr;
}

const std::vector<fs::path>* ResourceFiles::Named(const fs::path& folder, const std::string& stem) {
    Listing* listing = Listed(folder);
    if (!listing) return nullptr;
    auto named = listing->byStem.find(stem);
    return named == listing->byStem.end() ? nullptr : &named->second;
}

bool ResourceFiles::Inside(const fs::path& root, const fs::path& file) {
    auto listing = listings_.find(file.parent_path().string());
    bool* known = nullptr;
    if (listing != listings_.end()) {
        // The false only fills a new slot until the answer is known; an existing slot already
        // holds its answer.
        auto [it, added] = listing->second.inside.try_emplace(file.string(), false);
        if (!added) return it->second;
        known = &it->second;
    }
    const fs::path& canonicalRoot = CanonicalRoot(root);
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    const fs::path relative = ec ? fs::path() : resolved.lexically_relative(canonicalRoot);
    const bool inside = !canonicalRoot.empty() && !relative.empty() && *relative.begin() != "..";
    if (known) *known = inside;
    return inside;
}

std::shared_ptr<const nlohmann::json> ResourceFiles::Document(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        documents_.erase(file.string());
        return nullptr;
    }
    Parsed& parsed = documents_[file.string()];
    // A failed read or parse leaves the document null, so the next call tries again even if the
    // file has not changed.
    if (parsed.document && parsed.signature.Matches(status)) return parsed.document;
    parsed = Parsed{Signature::Of(status), nullptr};
    std::ifstream in(file, std::ios::binary);
    std::string text(size_t(status.st_size), '\0');
    in.read(text.data(), status.st_size);
    if (!in) return nullptr;
    try {
        parsed.document = std::make_shared<const nlohmann::json>(JsonDocument::Parse(text));
    } catch (const std::exception&) {
        return nullptr;
    }
    return parsed.document;
}

std::shared_ptr<const nlohmann::json> ResourceFiles::DocumentAt(const std::string& path) {
    Engine* engine = Engine::TryCurrent();
    ResourceFiles* files = engine ? engine->GetSystem<ResourceFiles>() : nullptr;
    auto file = files ? Resources::Locate(path) : std::nullopt;
    return file ? files->Document(*file) : nullptr;
}

void ResourceFiles::ForgetDocument(const fs::path& file) {
    documents_.erase(file.string());
}

const fs::path& ResourceFiles::CanonicalRoot(const fs::path& root) {
    // A root that failed to resolve is left empty, so the next call tries it again.
    if (root != root_ || canonicalRoot_.empty()) {
        std::error_code ec;
        root_ = root;
        canonicalRoot_ = fs::weakly_canonical(root, ec);
        if (ec) canonicalRoot_.clear();
    }
    return canonicalRoot_;
}

}  // namespace platform
