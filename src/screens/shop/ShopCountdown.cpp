/*
 * Works out when a limited offer opens again, and shows the time until then with a timer that sets
 * itself anew.
 */
#include "screens/shop/ShopCountdown.h"

#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "player/clock/ServerTime.h"
#include "player/record/ShopRecords.h"

// `owner` and `label` are held by reference and have to outlive the countdown.
void InvokeUpdateTimes(const Object& owner, Label& label, DateTime end, std::function<void()> done) {
    Timers::CancelAll(owner);
    const TimeSpan left = std::max(end - ServerTime::UtcNow(), TimeSpan::zero());
    const int64_t seconds = left / std::chrono::seconds(1), minutes = seconds / 60, hours = minutes / 60;
    // 93,784 seconds give "01d 02h 03m", 3,725 give "01h 02m" and 125 give "02m 05s".
    if (hours >= 24) {
        label.SetText(fmt::format("{:02}d {:02}h {:02}m", hours / 24, hours % 24, minutes % 60));
    } else if (hours > 0) {
        label.SetText(fmt::format("{:02}h {:02}m", hours, minutes % 60));
    } else {
        label.SetText(fmt::format("{:02}m {:02}s", minutes, seconds % 60));
    }
    if (left == TimeSpan::zero()) return done();
    // With an hour or more left the text has no seconds, so one tick a minute is enough and cannot
    // overshoot `end`.
    Timers::After(owner, hours > 0 ? 60 : 1,
                  [&owner, &label, end, done] { InvokeUpdateTimes(owner, label, end, done); });
}

DateTime AvailableAgain(const BuyProductData& record, eBuyLimitedType buyType, int limits, int limitsTime) {
    return record.BuyCount < limits ? record.AddSec(limitsTime) : record.EndDay(buyType, limitsTime);
}
