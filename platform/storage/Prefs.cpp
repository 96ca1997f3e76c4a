#include "platform/storage/Prefs.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>

#include "platform/log/Log.h"
#include "platform/storage/Guarded.h"
#include "platform/storage/TextFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file keeps one object per type, so an int stays an int and a float a float across
// a reload: {"int": {...}, "float": {...}, "string": {...}}. Indexed like Value.
constexpr std::array<std::string_view, 3> kSections = {"int", "float", "string"};
constexpr std::string_view kFileName = "prefs.json";

// JSON has no NaN or infinities; these stand in for them in the "float" section.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

struct PrefsState {
    fs::path folder;  // empty until Open
    Values values;
    bool dirty = false;
    bool writeFailing = false;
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

Json Encode(int value) {
    return value;
}
Json Encode(const std::string& value) {
    return value;
}
Json Encode(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
    return value;
}

std::optional<Value> DecodeInt(const Json& entry) {
    if (entry.is_number_unsigned()) {
        auto n = entry.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(n);
    } else if (entry.is_number_integer()) {
        auto n = entry.get<std::int64_t>();
        if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<Value> DecodeFloat(const Json& entry) {
    if (entry.is_number()) {
        auto n = entry.get<double>();
        if (std::abs(n) <= FLT_MAX) return static_cast<float>(n);
    } else if (entry.is_string()) {
        const auto& name = entry.get_ref<const std::string&>();
        if (name == kNaN) return std::nanf("");
        if (name == kInfinity) return INFINITY;
        if (name == kNegativeInfinity) return -INFINITY;
    }
    return std::nullopt;
}

std::optional<Value> DecodeString(const Json& entry) {
    if (entry.is_string()) return entry.get<std::string>();
    return std::nullopt;
}

std::optional<Value> Decode(std::size_t section, const Json& entry) {
    switch (section) {
        case 0:
            return DecodeInt(entry);
        case 1:
            return DecodeFloat(entry);
        default:
            return DecodeString(entry);
    }
}

std::optional<std::size_t> SectionIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (kSections[i] == name) return i;
    return std::nullopt;
}

// The preferences in `text`, or nothing with `problem` saying what is wrong with it.
std::optional<Values> Parse(const std::string& text, std::string& problem) {
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [name, entries] : document.items()) {
        auto section = SectionIndex(name);
        if (!section || !entries.is_object()) {
            problem =
                section ? "\"" + name + "\" is not an object" : "unknown entry \"" + name + "\"";
            return std::nullopt;
        }
        for (const auto& [key, entry] : entries.items()) {
            auto value = Decode(*section, entry);
            if (!value) {
                problem = "bad " + name + " value for \"" + key + "\"";
                return std::nullopt;
            }
            values.insert_or_assign(key, std::move(*value));
        }
    }
    return values;
}

std::string Serialize(const Values& values) {
    Json document = Json::object();
    for (auto section : kSections) document[std::string(section)] = Json::object();
    for (const auto& [key, value] : values) {
        document[std::string(kSections[value.index()])][key] =
            std::visit([](const auto& v) { return Encode(v); }, value);
    }
    // Strings are bytes to the game; invalid UTF-8 is replaced rather than failing the write.
    return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

// The first free "<file>.corrupt-N", so every corrupt copy ever found is kept.
std::optional<fs::path> FreeCorruptName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = WithSuffix(file, ".corrupt-" + std::to_string(n));
        std::error_code error;
        auto status = fs::symlink_status(candidate, error);
        if (status.type() == fs::file_type::not_found) return candidate;
        if (error) return std::nullopt;
    }
}

void MoveAside(const fs::path& file, const std::string& problem) {
    std::string what = "[Prefs] " + file.filename().string() + " is corrupt (" + problem + ")";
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

LoadOutcome LoadFile(const fs::path& file, Values& values) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) return LoadOutcome::Missing;
    std::string problem = "unreadable";
    auto text = TextFile::Read(file);
    auto parsed = text ? Parse(*text, problem) : std::nullopt;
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
    auto backupOutcome = LoadFile(backup, state.values);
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
    if (!fs::exists(file, error)) return;
    fs::path staged = WithSuffix(file, ".bak-new");
    fs::remove(staged, error);
    fs::create_hard_link(file, staged, error);
    if (error) fs::copy_file(file, staged, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(staged, BackupOf(file), error);
    if (error) Log::Warning("[Prefs] could not keep the previous copy: " + error.message());
}

void WriteFile() {
    auto& state = State();
    fs::path file = PrefsFile();
    KeepPrevious(file);
    if (auto error = TextFile::WriteAtomically(file, Serialize(state.values))) {
        // The loop flushes every frame; one line per run of failures keeps the log readable.
        if (!state.writeFailing)
            Log::Error("[Prefs] could not write " + file.string() + ": " + error.message());
        state.writeFailing = true;
        return;
    }
    state.dirty = false;
    state.writeFailing = false;
}

void Store(const std::string& key, Value value) {
    auto& state = State();
    auto found = state.values.find(key);
    if (found != state.values.end() && found->second == value) return;
    state.values.insert_or_assign(key, std::move(value));
    state.dirty = true;
}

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
    Close();
    Guarded("[Prefs] Open", [&] {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) Log::Error("[Prefs] cannot create " + folder.string() + ": " + error.message());
        State().folder = folder;
        Load();
    });
}

void Prefs::Close() {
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

void Prefs::Save() {
    Flush();
}

bool Prefs::IsDirty() {
    return State().dirty;
}

void Prefs::Flush() {
    Guarded("[Prefs] Flush", [] {
        if (State().dirty && !State().folder.empty()) WriteFile();
    });
}

}  // namespace platform
