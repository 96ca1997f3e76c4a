#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Vorta {

// The cards of the daily challenge; the ids saved and shown are these names. None is no card.
enum class DailyChallengeCollectibleType : int {
    TokkaBlue = 0,
    TokkaGreen = 1,
    TokkaOrange = 2,
    TokkaPurple = 3,
    TokkaRed = 4,
    None = 5
};

inline constexpr std::array<std::string_view, 6> kDailyChallengeCollectibleTypeNames{
    "TokkaBlue", "TokkaGreen", "TokkaOrange", "TokkaPurple", "TokkaRed", "None"};

// The id of a card value; a value out of range is None.
inline std::string DailyChallengeCollectibleTypeName(int type) {
    const bool known =
        type >= 0 && type < static_cast<int>(kDailyChallengeCollectibleTypeNames.size());
    return std::string(
        kDailyChallengeCollectibleTypeNames[known ? static_cast<size_t>(type)
                                                  : static_cast<size_t>(
                                                        DailyChallengeCollectibleType::None)]);
}

// The value of a card id; an unknown id is None.
inline int DailyChallengeCollectibleTypeValue(std::string_view id) {
    for (size_t i = 0; i < kDailyChallengeCollectibleTypeNames.size(); ++i)
        if (kDailyChallengeCollectibleTypeNames[i] == id) return static_cast<int>(i);
    return static_cast<int>(DailyChallengeCollectibleType::None);
}

}  // namespace Vorta
