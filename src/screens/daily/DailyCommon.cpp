/*
 * Turns time spans into the texts and numbers of countdowns, and opens the info box of a reward.
 */
#include "screens/daily/DailyCommon.h"

#include "screens/collection/CollectionOpenData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

using namespace std::chrono_literals;

std::string TwoDigits(int64_t number) {
    return fmt::format("{:02}", number);
}

std::string CountdownText(std::string_view key, TimeSpan left) {
    // A span that has run out counts as zero. 1500 minutes give 1500 / 60 = 25 hours, written as
    // 01 day, 01 hour and 00 minutes.
    const int64_t minutes = std::max(left, TimeSpan::zero()) / 1min;
    return TableManager::Instance().GetString(key, TwoDigits(minutes / 60 / 24), TwoDigits(minutes / 60 % 24),
                                              TwoDigits(minutes % 60));
}

float SecondsPart(TimeSpan span) {
    // Fractions are cut off: 125.7 seconds leave 5.
    return static_cast<float>(span % 1min / 1s);
}

void ShowItemInfo(std::string textKey, const Node& cell) {
    UIManager::Instance().ActiveUI(eUIType::ItemInfo,
                                   ItemInfo::UIData{.TextKey = std::move(textKey), .UiPos = cell.Position()});
}
