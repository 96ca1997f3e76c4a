/*
 * Loads one JSON table of texts per language and answers lookups from the active one. SetLanguage
 * replaces the table through LoadTable and then notifies listeners; Get reads from it and
 * remembers which missing keys it has reported.
 */
#include "platform/text/LocalizationSystem.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/ResourceFiles.h"
#include "platform/core/Resources.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {
namespace {

// A code names one file of the folder, never a path.
bool IsIsoCode(const std::string& iso) {
    // Takes unsigned char because std::isalnum is undefined for the negative values a plain char
    // may hold.
    return !iso.empty() && std::all_of(iso.begin(), iso.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

}  // namespace

PLATFORM_ENGINE_SYSTEM(LocalizationSystem, 30);

LocalizationSystem* LocalizationSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<LocalizationSystem>() : nullptr;
}

bool LocalizationSystem::SetLanguage(const std::string& iso) {
    // The table is loaded before any state changes, so a failure leaves the old language and its
    // texts in use.
    auto table = IsIsoCode(iso) ? LoadTable(iso) : std::nullopt;
    if (!table) {
        Log::Warning("[Localization] no language \"" + iso + "\"; \"" + language_ +
                     "\" stays active");
        return false;
    }
    language_ = iso;
    texts_ = std::move(*table);
    // Missing keys are reported afresh for the new language.
    reportedMissing_.clear();
    // Raised last, so a listener that calls Get already receives the new texts.
    languageChanged_.Raise(language_);
    return true;
}

std::string LocalizationSystem::Get(const std::string& key) {
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    // The insert succeeds only the first time, so a key looked up repeatedly warns once per
    // language switch.
    if (reportedMissing_.insert(key).second)
        Log::Warning("[Localization] no text for \"" + key + "\" in \"" + language_ + "\"");
    return key;
}

const std::vector<std::string>& LocalizationSystem::AvailableLanguages() {
    // Listed on first use and then kept; the optional tells an empty list from one not yet made.
    if (!available_) {
        available_.emplace();
        const std::string prefix = std::string(kFolder) + "/";
        for (const auto& path : Resources::ListFolder(kFolder))
            available_->push_back(path.substr(prefix.size()));
    }
    return *available_;
}

std::optional<std::map<std::string, std::string>> LocalizationSystem::LoadTable(
    const std::string& iso) {
    const std::string path = std::string(kFolder) + "/" + iso;
    // Parsed once while the file stands unchanged.
    auto json = ResourceFiles::DocumentAt(path);
    if (!json) {
        auto text = Resources::LoadText(path);
        if (!text) return std::nullopt;
        // Parsing without exceptions turns malformed text into a discarded value, which the object
        // check below rejects.
        json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
    }
    if (!json->is_object()) {
        Log::Error("[Localization] " + path + " is not a JSON object of texts");
        return std::nullopt;
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string())
            texts.emplace(key, value.get<std::string>());
        else
            Log::Warning("[Localization] " + path + ": \"" + key +
                         "\" is not a text and is left out");
    }
    return texts;
}

}  // namespace platform
