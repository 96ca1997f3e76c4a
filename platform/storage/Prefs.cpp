/*
 * Keeps typed preferences in memory and mirrors them to one file, with the previous version beside
 * it as a backup. Open loads the main file or falls back on the backup; setters change the map and
 * mark it dirty; Flush writes the whole map when it is dirty. Before a write, the current file is
 * kept as the backup unless that copy is on hold. All calls share one static PrefsState without a
 * lock, so they must not overlap across threads.
 */
#include "platform/storage/Prefs.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Guarded.h"
#include "platform/storage/PrefsFormat.h"
#include "platform/storage/TextFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = PrefsFormat::Value;
using Values = PrefsFormat::Values;

constexpr std::string_view kFileName = "prefs.json";

// Everything that lasts between calls. Close replaces it with a fresh one, which also resets the
// failure flags and the hold on the backup.
struct PrefsState {
    fs::path folder;     // empty until Open
    fs::path canonical;  // the folder with symlinks resolved; empty when it is unusable
    Values values;
    bool dirty = false;
    // The loop flushes every frame; one line per run of failures keeps the log readable.
    bool writeFailing = false;
    bool keepFailing = false;
    // Set once a run has recovered data from the previous copy, or given up on it: that copy
    // then stays as it is until the next run.
    bool holdPrevious = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

fs::path PrefsFile() {
    return State().folder / kFileName;
}
fs::path BackupOf(const fs::path& file) {
    return WithSuffix(file, ".bak");
}

// The first free "<file>.corrupt-N", so every corrupt copy ever found is kept.
std::optional<fs::path> FreeCorruptName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = WithSuffix(file, ".corrupt-" + std::to_string(n));
        std::error_code error;
        // Looks at a link itself, so a dangling link still counts as a taken name.
        auto status = fs::symlink_status(candidate, error);
        // Tested before the error, because a name that does not exist may set the error as well.
        if (status.type() == fs::file_type::not_found) return candidate;
        if (error) return std::nullopt;
    }
}

void MoveAside(const fs::path& file, const std::string& problem) {
    std::string what = "[Prefs] " + file.filename().string() + " is corrupt (" + problem + ")";
    // Reported only when no free name was found; otherwise the result of the rename takes its
    // place.
    auto error = std::make_error_code(std::errc::file_exists);
    auto aside = FreeCorruptName(file);
    if (aside) {
        error.clear();
        fs::rename(file, *aside, error);
    }
    if (error) {
        Log::Error(what + " and could not be moved aside: " + error.message());
        return;
    }
    Log::Warning(what + "; moved it to " + aside->filename().string());
}

enum class LoadOutcome { Missing, Corrupt, Loaded };

// The text of `file`, kept inside the data folder as Files keeps its own paths.
std::optional<std::string> ReadConfined(const fs::path& file, std::string& problem) {
    const fs::path& root = State().canonical;
    if (root.empty()) {
        problem = "the data folder is unusable";
        return std::nullopt;
    }
    // Only the file name is passed on, because Confine wants a path relative to the root and adds
    // the folder itself.
    auto resolved = Files::Confine(root, file.filename().string(), Files::Target::File, problem);
    if (!resolved) return std::nullopt;
    std::error_code error;
    if (!fs::is_regular_file(*resolved, error)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    // Read gives no reason of its own, so one is set beforehand in case it returns nothing.
    problem = "unreadable";
    return TextFile::Read(*resolved);
}

// Fills values only when the result is Loaded. A file that is present but cannot be read, lies
// outside the folder or does not parse counts as Corrupt and is moved aside, so a later save does
// not overwrite it.
LoadOutcome LoadFile(const fs::path& file, Values& values) {
    std::error_code error;
    // A dangling link exists by this test, so it is treated as Corrupt, not Missing.
    if (!fs::exists(fs::symlink_status(file, error))) return LoadOutcome::Missing;
    std::string problem;
    auto text = ReadConfined(file, problem);
    auto parsed = text ? PrefsFormat::Parse(*text, problem) : std::nullopt;
    if (!parsed) {
        MoveAside(file, problem);
        return LoadOutcome::Corrupt;
    }
    values = std::move(*parsed);
    return LoadOutcome::Loaded;
}

void Load() {
    auto& state = State();
    fs::path file = PrefsFile();
    auto outcome = LoadFile(file, state.values);
    if (outcome == LoadOutcome::Loaded) return;
    fs::path backup = BackupOf(file);
    // The backup goes through the same steps, so a corrupt one is moved aside too.
    auto backupOutcome = LoadFile(backup, state.values);
    // Neither file exists, as on a first run: start empty, with no warning.
    if (outcome == LoadOutcome::Missing && backupOutcome == LoadOutcome::Missing) return;
    if (outcome == LoadOutcome::Missing)
        Log::Warning("[Prefs] " + file.filename().string() + " is missing");
    if (backupOutcome == LoadOutcome::Loaded) {
        // Rewrite the main file from the copy at the next flush.
        state.dirty = true;
        Log::Warning("[Prefs] using the previous copy, " + backup.filename().string());
    } else {
        Log::Error("[Prefs] no usable previous copy; starting with empty preferences");
    }
}

// Keeps the file about to be replaced as "<file>.bak". A hard link copies nothing, and
// renaming it into place means the backup itself is never torn.
void KeepPrevious(const fs::path& file) {
    std::error_code error;
    // Without a main file, as after a corrupt one was moved aside, the existing backup is left
    // alone. So the flush that restores the main file does not disturb the copy it was restored
    // from.
    if (State().holdPrevious || !fs::exists(file, error)) return;
    fs::path staged = WithSuffix(file, ".bak-new");
    // A hard link cannot be made over an existing name, so one left by an earlier attempt goes
    // first.
    fs::remove(staged, error);
    // Until the new save lands, the link and the main file are the same data. The backup therefore
    // keeps the old text only if the save replaces the main file and does not write into it.
    fs::create_hard_link(file, staged, error);
    // Some file systems have no hard links; a full copy serves there.
    if (error) fs::copy_file(file, staged, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(staged, BackupOf(file), error);
    auto& state = State();
    if (error && !state.keepFailing)
        Log::Warning("[Prefs] could not keep the previous copy: " + error.message());
    state.keepFailing = bool(error);
}

void WriteFile() {
    auto& state = State();
    fs::path file = PrefsFile();
    // Must come before the write, while the file still holds the old values. A failure here does
    // not stop the save.
    KeepPrevious(file);
    if (auto error = TextFile::WriteAtomically(file, PrefsFormat::Serialize(state.values))) {
        if (!state.writeFailing)
            Log::Error("[Prefs] could not write " + file.string() + ": " + error.message());
        // dirty stays set, so the next flush tries again.
        state.writeFailing = true;
        return;
    }
    state.dirty = false;
    state.writeFailing = false;
}

void Store(const std::string& key, Value value) {
    auto& state = State();
    auto found = state.values.find(key);
    // Setting an equal value causes no write. The type counts as well: an int 5 replaced by a
    // float 5 is a change, since variants holding different types are never equal.
    if (found != state.values.end() && found->second == value) return;
    state.values.insert_or_assign(key, std::move(value));
    state.dirty = true;
}

// Returns the stored value only if it has exactly the type asked for; nothing is converted. After
// SetInt("volume", 3), GetFloat("volume", 0.5f) gives 0.5.
template <typename T>
T Fetch(const std::string& key, const T& defaultValue) {
    const auto& values = State().values;
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

}  // namespace

void Prefs::Open(const fs::path& folder) {
    // Writes pending changes to the old folder and empties the state, so no value or flag carries
    // over into the new one.
    Close();
    Guarded("[Prefs] Open", [&] {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) Log::Error("[Prefs] cannot create " + folder.string() + ": " + error.message());
        auto& state = State();
        state.folder = folder;
        // Resets error, so a failure to create the folder does not count here; what matters is
        // whether it can be resolved now.
        state.canonical = fs::canonical(folder, error);
        if (error) state.canonical.clear();
        // Nothing else writes here while the game runs, so any temporary is a killed save's.
        if (int removed = TextFile::RemoveTemporaries(PrefsFile()))
            Log::Info("[Prefs] removed " + std::to_string(removed) +
                      " temporary file(s) of an interrupted save");
        Load();
    });
}

void Prefs::Close() {
    // Has to come before the reset, which drops the values and the folder they belong to.
    Flush();
    Guarded("[Prefs] Close", [] { State() = PrefsState{}; });
}

void Prefs::SetInt(const std::string& key, int value) {
    Guarded("[Prefs] SetInt", [&] { Store(key, value); });
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return Guarded(
        "[Prefs] GetInt", [&] { return Fetch(key, defaultValue); }, defaultValue);
}

void Prefs::SetFloat(const std::string& key, float value) {
    Guarded("[Prefs] SetFloat", [&] { Store(key, value); });
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Guarded(
        "[Prefs] GetFloat", [&] { return Fetch(key, defaultValue); }, defaultValue);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Guarded("[Prefs] SetString", [&] { Store(key, value); });
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Guarded(
        "[Prefs] GetString", [&] { return Fetch(key, defaultValue); }, defaultValue);
}

bool Prefs::HasKey(const std::string& key) {
    return Guarded(
        "[Prefs] HasKey", [&] { return State().values.contains(key); }, false);
}

void Prefs::DeleteKey(const std::string& key) {
    Guarded("[Prefs] DeleteKey", [&] {
        // Deleting a key that is not there changes nothing, so it causes no write.
        if (State().values.erase(key) > 0) State().dirty = true;
    });
}

void Prefs::DeleteAll() {
    Guarded("[Prefs] DeleteAll", [] {
        auto& state = State();
        if (state.values.empty()) return;
        state.values.clear();
        state.dirty = true;
    });
}

std::optional<std::string> Prefs::GetPreviousString(const std::string& key) {
    return Guarded(
        "[Prefs] GetPreviousString",
        [&]() -> std::optional<std::string> {
            std::string problem;
            // Reads the backup from disk on each call and leaves the loaded values alone. Unlike
            // LoadFile, it does not move a corrupt copy aside or log it; the caller just gets
            // nothing.
            auto text = ReadConfined(BackupOf(PrefsFile()), problem);
            auto values = text ? PrefsFormat::Parse(*text, problem) : std::nullopt;
            if (!values) return std::nullopt;
            auto found = values->find(key);
            if (found == values->end()) return std::nullopt;
            const std::string* value = std::get_if<std::string>(&found->second);
            return value ? std::optional(*value) : std::nullopt;
        },
        std::nullopt);
}

void Prefs::HoldPreviousCopy() {
    // Call it after Open, which resets the flag through Close. From then on KeepPrevious returns
    // early, and saves replace only the main file.
    Guarded("[Prefs] HoldPreviousCopy", [] { State().holdPrevious = true; });
}

void Prefs::Save() {
    Flush();
}

bool Prefs::IsDirty() {
    return State().dirty;
}

void Prefs::Flush() {
    Guarded("[Prefs] Flush", [] {
        // Before Open there is no folder to write to, so changes stay in memory, and the next Open
        // discards them.
        if (State().dirty && !State().folder.empty()) WriteFile();
    });
}

}  // namespace platform
