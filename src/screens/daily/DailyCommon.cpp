#include "screens/daily/DailyCommon.h"

#include "screens/collection/CollectionOpenData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

using namespace std::chrono_literals;

std::string CountdownText(std::string_view key, TimeSpan left) {
    const int64_t minutes = std::max(left, TimeSpan::zero()) / 1min;
    const auto digits = [](int64_t value) { return fmt::format("{:02}", value); };
    return TableManager::Instance().GetString(key, digits(minutes / 60 / 24), digits(minutes / 60 % 24),
                                              digits(minutes % 60));
}

float SecondsPart(TimeSpan span) {
    return static_cast<float>(span % 1min / 1s);
}

void ShowItemInfo(std::string textKey, const Node& cell) {
    UIManager::Instance().ActiveUI(eUIType::ItemInfo,
                                   ItemInfo::UIData{.TextKey = std::move(textKey), .UiPos = cell.Position()});
}
