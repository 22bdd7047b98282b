/*
 * Turns a strictly written ten-character date into the UTC midnight that begins it, and gives
 * nothing for text that is malformed or names no calendar day.
 */
#include "player/clock/DateTime.h"

#include <charconv>

namespace {

bool ParseDigits(std::string_view text, unsigned& value) {
    // from_chars stops at the first character it cannot use, so "1x" would pass as 1 without the
    // test on `end`.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end();
}

}  // namespace

std::optional<DateTime> ParseDate(std::string_view text) {
    unsigned year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ParseDigits(text.substr(0, 4), year) ||
        !ParseDigits(text.substr(5, 2), month) || !ParseDigits(text.substr(8, 2), day)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    // ok() turns down days such as 2023-02-30.
    if (year == 0 || !date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}
