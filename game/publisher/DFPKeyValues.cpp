/*
 * Turns stored counts of minutes, runs and money into bucket numbers for ad targeting, and writes
 * the new totals back. LoadValues has to run first: it copies the threshold lists, marks the start
 * time and reads the stored counts that the getters and savers build on. The getters bucket the
 * loaded counts, so what the present run adds does not show in them. The savers write loaded count
 * plus this run's share and leave the loaded count alone, so saving twice in a row does not count
 * a run twice.
 */
#include "game/publisher/DFPKeyValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/loop/ApplicationObjects.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Clock.h"

namespace Vorta {
namespace {

std::vector<int> ListOrEmpty(const DFPGameConfiguration::Thresholds& list) {
    return list ? *list : std::vector<int>();
}

// A stored count plus what the run added, held within the preference's int range: the
// stored value is the player's file and may be anything.
int Sum(int stored, double added) {
    // Adding in double avoids int overflow: a stored 2147483647 plus 1 gives 2147483648, which the
    // clamp brings back to 2147483647 before the conversion to int.
    const double sum = double(stored) + added;
    return int(std::clamp(sum, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

}  // namespace

using platform::Prefs;

std::shared_ptr<DFPKeyValues> DFPKeyValues::Instance() {
    return platform::ApplicationObjects::Get<DFPKeyValues>();
}

void DFPKeyValues::LoadValues(const std::shared_ptr<DFPGameConfiguration>& gameConfig) {
    // Without an entry the earlier thresholds, start time and counts stay as they were.
    if (!gameConfig) return;
    timeSpentThresholds = ListOrEmpty(gameConfig->TimeSpentThresholds);
    timesPlayedThresholds = ListOrEmpty(gameConfig->TimesPlayedThresholds);
    moneySpentThresholds = ListOrEmpty(gameConfig->MoneySpentThresholds);
    startTime = platform::Clock::Now();
    loadTimeSpent();
    loadTimesPlayed();
    loadMoneySpent();
    moneyspentCurrent = 0;
}

void DFPKeyValues::loadTimeSpent() {
    timespentOld = Prefs::GetInt(timespent, 0);
}
void DFPKeyValues::loadTimesPlayed() {
    timesplayedOld = Prefs::GetInt(timesplayed, 0);
}
void DFPKeyValues::loadMoneySpent() {
    moneyspentOld = Prefs::GetInt(moneyspent, 0);
}

void DFPKeyValues::saveTimeSpent() {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const double minutes = std::nearbyint((platform::Clock::Now() - startTime).TotalMinutes());
    Prefs::SetInt(timespent, Sum(timespentOld, minutes));
}
void DFPKeyValues::saveTimesPlayed() {
    Prefs::SetInt(timesplayed, Sum(timesplayedOld, 1));
}
void DFPKeyValues::saveMoneySpent() {
    Prefs::SetInt(moneyspent, Sum(moneyspentOld, moneyspentCurrent));
}

std::string DFPKeyValues::getTimeSpent() const {
    return Bucket(timespentOld, timeSpentThresholds);
}
std::string DFPKeyValues::getTimesPlayed() const {
    return Bucket(timesplayedOld, timesPlayedThresholds);
}
std::string DFPKeyValues::getMoneySpent() const {
    return Bucket(moneyspentOld, moneySpentThresholds);
}

std::string DFPKeyValues::Bucket(int count, const std::vector<int>& thresholds) {
    if (thresholds.empty()) return std::to_string(count);
    const std::size_t last = thresholds.size() - 1;
    for (std::size_t i = 0;; ++i) {
        const int bound = thresholds[i];
        // With bounds 0, 10, 30 a count of -3 stops here at bucket 0, 5 gives 0 and 10 gives 1 by
        // the range test below, and 45 gives 2 as the last position.
        if (bound >= count && bound == thresholds.front()) return std::to_string(i);
        // Has to come before the next line, which reads the element at i + 1.
        if (i == last) return std::to_string(i);
        if (bound <= count && count < thresholds[i + 1]) return std::to_string(i);
    }
}

}  // namespace Vorta
