/*
 * Lists the names and values of an enumeration from the platform's registry. The public calls all
 * go through ByValue, which fetches and sorts the members anew, so the same index in the names and
 * in the values means the same member. EnemyType gives Base, Flyer, BaseShooter, FlyerShooter
 * beside 0, 1, 2, 3.
 */
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/EnumInfo.h"

namespace PlexaRunnerEngine {

// Member names and values of a registered enumeration, ordered by value.
class Enums {
  public:
    Enums() = delete;

    template <class T>
    requires std::is_enum_v<T>
    static std::vector<std::string> GetEnumNames() {
        std::vector<std::string> names;
        for (const auto& [name, value] : ByValue<T>()) names.push_back(name);
        return names;
    }
    template <class T>
    requires std::is_enum_v<T>
    static std::vector<int> GetEnumIntValues() {
        std::vector<int> values;
        for (const auto& [name, value] : ByValue<T>()) values.push_back(value);
        return values;
    }
    template <class T>
    requires std::is_enum_v<T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values;
        for (const auto& [name, value] : ByValue<T>()) values.push_back(static_cast<T>(value));
        return values;
    }
    // The name of the first member with that value; empty text when there is none.
    template <class T>
    requires std::is_enum_v<T>
    static std::string GetStringForEnumValue(int value) {
        // For EnemyType, 2 gives BaseShooter, while 9 matches no member and falls through.
        for (const auto& [name, memberValue] : ByValue<T>())
            if (memberValue == value) return name;
        return {};
    }

  private:
    template <class T>
    static platform::EnumInfo::Members ByValue() {
        platform::EnumInfo::Members members = platform::EnumOf<T>().GetMembers();
        // The sort is stable so that members sharing a value keep the order GetMembers gave, which
        // decides the name GetStringForEnumValue returns.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return members;
    }
};

}  // namespace PlexaRunnerEngine
