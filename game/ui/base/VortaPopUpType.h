#pragma once

namespace Vorta {

// The game's pop-up ids. The numbers are stored in templates, catalogues and saved hand-overs:
// never renumber; ids not listed are unused.
enum class VortaPopUpType : int {
    Main = 0,
    TeamSelection = 1,
    LevelInfo = 2,
    LevelCompleted = 3,
    LevelFailed = 4,
    Splash = 5,
    LoadingScreen = 6,
    Pause = 7,
    Settings = 8,
    MapSelection = 9,
    ImproveShiftcore = 10,
    ImproveAlien = 11,
    LevelCompleteExperience = 12,
    BoosterSelection = 13,
    StoreItemInfo = 14,
    Tutorial = 15,
    Language = 16,
    Continue = 17,
    Reward = 18,
    ShopSuccess = 20,
    Debug = 21,
    Credits = 22,
    ExitGame = 24,
    DailyChallenge = 26,
    Store = 27,
    RewardDailyChallenge = 28,
    UpgradeItemInfo = 29,
    UpgradeItemComplete = 30,
    AchievementsPopUp = 31,
    AchievementCompletePopUp = 32,
    QuitWithBoosters = 33,
    NoMoreLevels = 35,
    None = 36,
    Count = 37,
};

}  // namespace Vorta
