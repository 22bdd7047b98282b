#include "services/LocalDateTime.h"

#include "engine/host/Host.h"

LocalDateTime::LocalDateTime(DateTime time) {
    // The host's clock spans a few centuries only, and a record may hold any moment.
    constexpr DateTime Latest = std::chrono::sys_days(std::chrono::year(2200) / 1 / 1);
    const DateTime local = time + Host::Get().UtcOffset(std::clamp(time, DateTime(), Latest));
    const auto day = std::chrono::floor<std::chrono::days>(local);
    date = day;
    timeOfDay = local - day;
}

std::string LocalDateTime::Text() const {
    const std::chrono::hh_mm_ss time(timeOfDay);
    return fmt::format("{}-{}-{} {}:{}:{}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}
