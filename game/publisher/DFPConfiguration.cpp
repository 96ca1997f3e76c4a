/*
 * Parses the ad configuration reply into a DFPConfiguration and answers lookups over its game
 * entries. Deserialize goes from the document to its "data" member, then through ReadGame for each
 * entry; the small readers under it replace a missing or mistyped member with a fallback instead
 * of failing. Only unparsable text or a top level that is not an object gives null. The lookups
 * treat an absent entry list as empty and compare names exactly, although member names in the JSON
 * are matched without regard to case.
 */
#include "game/publisher/DFPConfiguration.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace Vorta {
namespace {

// Document order matters: of two members differing only in case, the first counts.
using Json = nlohmann::ordered_json;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, independent of the locale; other bytes have to match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The first member of `object` named `name` without regard to case; none in a non-object.
const Json* Member(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    // The pointer refers into the parsed document, so it is valid only while that lives; the
    // readers copy what they need. The first match counts even if its type is wrong: with
    // "version": "x" before "Version": 3, ReadInt gives its fallback, not 3.
    for (const auto& [key, value] : object.items())
        if (SameIgnoringCase(key, name)) return &value;
    return nullptr;
}

std::optional<int> AsInt(const Json& value) {
    // Handled apart because the library also counts unsigned values as integers, and a value above
    // the signed 64-bit range would not survive the read below. 3000000000 is unsigned and above
    // the int range, so it gives none.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= std::uint64_t(std::numeric_limits<int>::max())) return int(number);
        return std::nullopt;
    }
    // Fractions, text and booleans give none; 2.5 is not rounded.
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

int ReadInt(const Json& object, std::string_view name, int fallback) {
    const Json* value = Member(object, name);
    // The fallback covers a missing member, a wrong type and a number out of range alike.
    return value ? AsInt(*value).value_or(fallback) : fallback;
}

std::string ReadText(const Json& object, std::string_view name) {
    const Json* value = Member(object, name);
    // A number is not turned into text: a missing or non-string member gives an empty string.
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

DFPGameConfiguration::Thresholds ReadThresholds(const Json& object, std::string_view name) {
    const Json* list = Member(object, name);
    // Null means that there was no list, which stays distinct from a list that is present but
    // empty.
    if (!list || !list->is_array()) return nullptr;
    auto thresholds = std::make_shared<std::vector<int>>();
    // Unusable elements are left out and the rest move up: [10, "x", 50] becomes 10, 50.
    for (const Json& element : *list)
        if (auto number = AsInt(element)) thresholds->push_back(*number);
    return thresholds;
}

std::shared_ptr<std::vector<DFPKeyValue>> ReadPairs(const Json& object) {
    const Json* list = Member(object, "KeyValuePairs");
    // Null and empty have to stay apart: DFP refuses an interstitial only for null, but a banner
    // for both.
    if (!list || !list->is_array()) return nullptr;
    auto pairs = std::make_shared<std::vector<DFPKeyValue>>();
    // An object lacking "key" or "value" still makes a pair, with an empty string in that place;
    // elements that are not objects are skipped.
    for (const Json& element : *list)
        if (element.is_object())
            pairs->push_back({ReadText(element, "key"), ReadText(element, "value")});
    return pairs;
}

std::shared_ptr<DFPGameConfiguration> ReadGame(const Json& object) {
    auto game = std::make_shared<DFPGameConfiguration>();
    game->GameName = ReadText(object, "GameName");
    game->PropertyName = ReadText(object, "PropertyName");
    game->SchemeName = ReadText(object, "SchemeName");
    game->AdUnitId = ReadText(object, "AdUnitId");
    game->Promo = ReadText(object, "Promo");
    game->PackageName = ReadText(object, "PackageName");
    game->TimesPlayedThresholds = ReadThresholds(object, "TimesPlayedThresholds");
    game->TimeSpentThresholds = ReadThresholds(object, "TimeSpentThresholds");
    game->MoneySpentThresholds = ReadThresholds(object, "MoneySpentThresholds");
    game->KeyValuePairs = ReadPairs(object);
    return game;
}

}  // namespace

std::shared_ptr<DFPConfiguration> DFPConfiguration::Deserialize(const std::string& reply,
                                                                std::string& reason) {
    Json document;
    try {
        document = Json::parse(reply);
    } catch (const Json::exception& error) {
        // The reason is written only when null is returned; on success the caller's string is left
        // as it was.
        reason = error.what();
        return nullptr;
    }
    if (!document.is_object()) {
        reason = "the reply is not a JSON object";
        return nullptr;
    }
    auto config = std::make_shared<DFPConfiguration>();
    const Json* data = Member(document, "data");
    // A well-formed reply without a usable "data" object is no error: the caller gets a
    // configuration with its default values.
    if (!data || !data->is_object()) return config;
    config->Version = ReadInt(*data, "Version", 0);
    config->MaxInstalledApps = ReadInt(*data, "MaxInstalledApps", UNLIMITED_APPS);
    if (const Json* games = Member(*data, "GameConfigs"); games && games->is_array()) {
        config->GameConfigs =
            std::make_shared<std::vector<std::shared_ptr<DFPGameConfiguration>>>();
        // Each stored entry is a real object, so the lookups below can follow the pointers without
        // a null check.
        for (const Json& element : *games)
            if (element.is_object()) config->GameConfigs->push_back(ReadGame(element));
    }
    return config;
}

// One item for each entry, in entry order; an entry without a package name contributes an empty
// string.
std::vector<std::string> DFPConfiguration::GetPackages() const {
    std::vector<std::string> packages;
    if (GameConfigs)
        for (const auto& game : *GameConfigs) packages.push_back(game->PackageName);
    return packages;
}

std::vector<std::string> DFPConfiguration::GetSchemeNamesFromAndroidPackages(
    const std::vector<std::string>& packageList) const {
    std::vector<std::string> schemes;
    if (!GameConfigs) return schemes;
    // The result follows the order of packageList, then entry order. A package shared by two
    // entries yields both schemes; an unknown one yields none.
    for (const std::string& package : packageList)
        for (const auto& game : *GameConfigs)
            if (game->PackageName == package) schemes.push_back(game->SchemeName);
    return schemes;
}

std::shared_ptr<DFPGameConfiguration> DFPConfiguration::GetGameConfigByName(
    const std::string& name) const {
    if (!GameConfigs) return nullptr;
    // The first entry with the name is returned, shared with this configuration and not copied, so
    // changes to it are seen by all holders.
    for (const auto& game : *GameConfigs)
        if (game->GameName == name) return game;
    return nullptr;
}

std::vector<std::string> DFPConfiguration::GetGameSchemes() const {
    std::vector<std::string> schemes;
    if (GameConfigs)
        for (const auto& game : *GameConfigs) schemes.push_back(game->SchemeName);
    return schemes;
}

}  // namespace Vorta
