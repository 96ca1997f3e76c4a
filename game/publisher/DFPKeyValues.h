#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/publisher/DFPGameConfiguration.h"
#include "platform/text/DateTime.h"

namespace Vorta {

// The ad targeting counters: minutes of play, runs of the application and money spent, kept
// as preferences and turned into bucket numbers by the game's threshold lists. They are saved
// only at quit, from the counts loaded plus what the run added; nothing adds to the money
// spent yet. A missing threshold list buckets a count as the count itself.
class DFPKeyValues {
  public:
    static constexpr const char* timespent = "timespent";
    static constexpr const char* timesplayed = "timesplayed";
    static constexpr const char* moneyspent = "moneyspent";

    std::vector<int> timeSpentThresholds;
    std::vector<int> timesPlayedThresholds;
    std::vector<int> moneySpentThresholds;
    // The stored counts when the values were loaded; 0 for a key never stored.
    int timespentOld = 0;
    int timesplayedOld = 0;
    int moneyspentOld = 0;
    // When the values were loaded, on the local clock.
    platform::DateTime startTime;
    int moneyspentCurrent = 0;

    // The shared counters of the application, made when first asked for; never saved.
    static std::shared_ptr<DFPKeyValues> Instance();

    // Nothing for none: the thresholds of the entry, the clock's now and the stored counts.
    void LoadValues(const std::shared_ptr<DFPGameConfiguration>& gameConfig);
    void loadTimeSpent();
    void loadTimesPlayed();
    void loadMoneySpent();
    // The minutes since loading are rounded to the nearest whole minute, halves to even.
    void saveTimeSpent();
    void saveTimesPlayed();
    void saveMoneySpent();
    std::string getTimeSpent() const;
    std::string getTimesPlayed() const;
    std::string getMoneySpent() const;

    // The bucket of `count` in `thresholds`, as decimal text: with ascending bounds 0 below the
    // second, i from the i-th up to the next, the last position from the last one on.
    static std::string Bucket(int count, const std::vector<int>& thresholds);
};

}  // namespace Vorta
